#include "platform/os/Xlsx.h"

#include <QFile>

#include <xlsxwriter.h>

namespace platform::os {

struct XlsxWriter::Impl {
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* bold = nullptr;
    lxw_format* date = nullptr;
    lxw_format* dateTime = nullptr;
};

namespace {

void check(lxw_error e) {
    if (e != LXW_NO_ERROR) throw XlsxError(std::string("Erro ao gravar a planilha: ") + lxw_strerror(e));
}

}  // namespace

XlsxWriter::XlsxWriter(const QString& path, const QString& sheet) : d_(std::make_unique<Impl>()) {
    d_->book = workbook_new(QFile::encodeName(path).constData());
    if (!d_->book) throw XlsxError("Não foi possível criar a planilha " + path.toStdString());
    const QByteArray name = sheet.toUtf8();
    d_->sheet = workbook_add_worksheet(d_->book, sheet.isEmpty() ? nullptr : name.constData());
    d_->bold = workbook_add_format(d_->book);
    format_set_bold(d_->bold);
    d_->date = workbook_add_format(d_->book);
    format_set_num_format(d_->date, "dd/mm/yyyy");
    d_->dateTime = workbook_add_format(d_->book);
    format_set_num_format(d_->dateTime, "dd/mm/yyyy hh:mm:ss");
}

XlsxWriter::~XlsxWriter() {
    if (d_->book) {
        // Not closed by the caller (an error on the way): the half-made file is discarded.
        lxw_workbook_free(d_->book);
    }
}

void XlsxWriter::text(int row, int col, const QString& value, bool bold) {
    check(worksheet_write_string(d_->sheet, lxw_row_t(row), lxw_col_t(col), value.toUtf8().constData(),
                                 bold ? d_->bold : nullptr));
}

void XlsxWriter::number(int row, int col, double value) {
    check(worksheet_write_number(d_->sheet, lxw_row_t(row), lxw_col_t(col), value, nullptr));
}

void XlsxWriter::dateTime(int row, int col, const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    lxw_datetime v = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
    const bool hasTime = t != QTime(0, 0);
    check(worksheet_write_datetime(d_->sheet, lxw_row_t(row), lxw_col_t(col), &v, hasTime ? d_->dateTime : d_->date));
}

void XlsxWriter::boolean(int row, int col, bool value) {
    check(worksheet_write_boolean(d_->sheet, lxw_row_t(row), lxw_col_t(col), value ? 1 : 0, nullptr));
}

void XlsxWriter::columnWidth(int col, double width) {
    check(worksheet_set_column(d_->sheet, lxw_col_t(col), lxw_col_t(col), width, nullptr));
}

void XlsxWriter::close() {
    lxw_workbook* b = d_->book;
    d_->book = nullptr;
    check(workbook_close(b));
}

}  // namespace platform::os
