// The printer: every print-out is one job, handed over whole. By default a job becomes the next free file
// PRINT001.TXT, PRINT002.TXT, ... in the current directory (PRINTnnn.PDF when the jobs are set as PDF); it
// can be piped to a command such as lp; tests keep the jobs in memory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rigbook {

class Console;

// Where a job went, or why it did not: a line for row 21 of the print-out menu, never longer than the row.
struct PrintResult {
    bool ok = false;
    std::string message;
};

class Printer {
public:
    virtual ~Printer() = default;
    virtual PrintResult PrintJob(std::string_view text) = 0;
    // Names the print-out whose jobs follow (its title on the menu), for a printer that titles its pages;
    // a printer of plain text has no use for it.
    virtual void NamePrintOut(std::string_view /*title*/) {}
};

inline constexpr std::string_view kTextPrintFile = ".TXT";
inline constexpr std::string_view kPdfPrintFile = ".PDF";

// The number a print file's name takes, of either kind: 1 for PRINT001.TXT or PRINT001.PDF; 0 for any name
// that is not a print file's.
int PrintFileNumber(std::string_view name);

// Writes each job to the next free PRINTnnn.TXT in a directory (or PRINTnnn.PDF, with that extension); a
// number is free when neither kind of print file has it. A job that cannot be written whole (a full disk)
// leaves no partial file behind.
class FilePrinter : public Printer {
public:
    static constexpr int kMaxPrintFiles = 999;

    explicit FilePrinter(std::string directory = ".", std::string_view extension = kTextPrintFile);
    PrintResult PrintJob(std::string_view text) override;

private:
    // Reads the directory for the numbers its print files take, and starts again from 1.
    void ReadDirectory();
    // The job in the first free file from next_number_ on; nothing when every number up to 999 is taken.
    std::optional<PrintResult> PrintToFreeFile(std::string_view text);

    std::string directory_;
    std::string extension_;
    bool directory_read_ = false;
    // By number 1 to 999: a print file of that number was there when the directory was read, or a job
    // has been written to it since.
    std::vector<bool> taken_;
    // Where the next job starts looking.
    int next_number_ = 1;
};

// Pipes each job to a shell command given by the user (for example "lp").
class CommandPrinter : public Printer {
public:
    explicit CommandPrinter(std::string command);
    PrintResult PrintJob(std::string_view text) override;

private:
    std::string command_;
};

// Shows "PRINTING ..." on row 21 while another printer takes the job (a printer command can take a while),
// so that the program does not look frozen; the screen is as it was once the job is handed over.
class NoticePrinter : public Printer {
public:
    NoticePrinter(Printer& printer, Console& console) : printer_(printer), console_(console) {}
    PrintResult PrintJob(std::string_view text) override;
    void NamePrintOut(std::string_view title) override { printer_.NamePrintOut(title); }

private:
    Printer& printer_;
    Console& console_;
};

// Keeps the jobs, for tests; can be told to fail.
class MemoryPrinter : public Printer {
public:
    PrintResult PrintJob(std::string_view text) override;

    const std::vector<std::string>& jobs() const { return jobs_; }
    void clear() { jobs_.clear(); }
    void set_failing(bool failing) { failing_ = failing; }

private:
    std::vector<std::string> jobs_;
    bool failing_ = false;
};

}  // namespace rigbook
