#pragma once
#include <QString>
#include <stdexcept>

namespace rtl {

// Errors of the run-time routines; the message is in the user's language and is what the
// error form shows.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

// A text that does not read as the number, date or code it should be.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public Exception {
public:
    using Exception::Exception;
};

// A result that does not fit the exact decimal type.
class EOverflow : public Exception {
public:
    using Exception::Exception;
};

// A read or write of a file that failed, or of one not open for it.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace rtl
