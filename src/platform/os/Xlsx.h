#pragma once
// Writing .xlsx workbooks with libxlsxwriter. The older binary .xls format has no writer on
// Debian; the callers write .xlsx instead.
#include <QDateTime>
#include <QString>

#include <memory>
#include <stdexcept>

namespace platform::os {

struct XlsxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class XlsxWriter {
public:
    // Creates the workbook with one sheet (the library's default name when `sheet` is empty).
    explicit XlsxWriter(const QString& path, const QString& sheet = {});
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    void text(int row, int col, const QString& value, bool bold = false);
    void number(int row, int col, double value);
    // Shown as dd/mm/yyyy, with hh:mm:ss when there is a time.
    void dateTime(int row, int col, const QDateTime& value);
    void boolean(int row, int col, bool value);
    void columnWidth(int col, double width);
    // Writes the file; XlsxError when it cannot be written.
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace platform::os
