// Cutting a printer job into pages.
#include "pdf/job_pages.h"

#include <algorithm>
#include <utility>

#include "text/print_stream.h"

namespace rigbook {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

// A page is done: its empty foot goes, and a blank sheet is not kept.
void ClosePage(JobPage& page, std::vector<JobPage>& pages) {
    while (!page.empty() && page.back().empty()) page.pop_back();
    if (!page.empty()) pages.push_back(std::move(page));
    page.clear();
}

}  // namespace

std::vector<JobPage> JobPages(std::string_view job) {
    std::vector<JobPage> pages;
    JobPage page;
    while (!job.empty()) {
        const size_t end = job.find(kLineFeed);
        std::string_view line = job.substr(0, end);
        job.remove_prefix(end == std::string_view::npos ? job.size() : end + 1);
        if (!line.empty() && line.back() == kCarriageReturn) line.remove_suffix(1);
        // Form feeds on the line: what stands before each belongs to the page it ends.
        bool fed = false;
        for (size_t feed = line.find(PrintStream::kFormFeed); feed != std::string_view::npos;
             feed = line.find(PrintStream::kFormFeed)) {
            if (feed > 0) page.emplace_back(line.substr(0, feed));
            ClosePage(page, pages);
            line.remove_prefix(feed + 1);
            fed = true;
        }
        if (!fed || !line.empty()) page.emplace_back(line);
    }
    ClosePage(page, pages);
    if (pages.empty()) pages.emplace_back();
    return pages;
}

int WidestLine(const std::vector<JobPage>& pages) {
    size_t widest = 0;
    for (const JobPage& page : pages) {
        for (const std::string& line : page) widest = std::max(widest, line.size());
    }
    return static_cast<int>(widest);
}

}  // namespace rigbook
