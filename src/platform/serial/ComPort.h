#pragma once
// A serial port (bar-code and cheque readers) over Qt SerialPort: its settings, open and close,
// the open state as a signal; a packet splitter that cuts what the port receives at start and
// stop strings; a light that shows whether the port is open; and the settings dialog.
// Everything runs on the thread the objects live in (the user-interface thread).
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <stdexcept>

class QSerialPort;

namespace platform::serial {

enum class StopBits { One, OneAndHalf, Two };
enum class Parity { None, Odd, Even, Mark, Space };
enum class FlowControl { None, Hardware, Software };

// A port that could not be opened or set (its text says why, in Portuguese).
struct EComPort : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The device a stored port name stands for: "COMn" is the n-th serial port (/dev/ttyS(n-1)); any
// other name is a device path, under /dev when it is not absolute.
QString DeviceName(const QString& port);

class ComPort : public QObject {
    Q_OBJECT
public:
    explicit ComPort(QObject* parent = nullptr, const QString& name = {});
    ~ComPort() override;

    // The settings; changed while open they apply at once.
    QString Port() const { return port_; }
    void SetPort(const QString& p) { port_ = p; }
    int BaudRate() const { return baud_; }
    void SetBaudRate(int b);
    int DataBits() const { return dataBits_; }
    void SetDataBits(int d);
    platform::serial::StopBits StopBits() const { return stopBits_; }
    void SetStopBits(platform::serial::StopBits s);
    platform::serial::Parity Parity() const { return parity_; }
    void SetParity(platform::serial::Parity p);
    platform::serial::FlowControl FlowControl() const { return flow_; }
    void SetFlowControl(platform::serial::FlowControl f);

    bool Connected() const;
    // Opens the port's device with the settings; only a character device is opened. Raises
    // EComPort when it cannot.
    void Open();
    void Close();
    // The settings dialog (modal, through the dialog service); true when the user confirmed, the
    // settings then changed on this object only.
    bool ShowSetupDialog();

signals:
    void connectionChanged(bool open);
    void received(const QByteArray& data);

private:
    void apply();
    QSerialPort* io_;
    QString port_ = QStringLiteral("COM2");
    int baud_ = 9600;
    int dataBits_ = 8;
    platform::serial::StopBits stopBits_ = platform::serial::StopBits::One;
    platform::serial::Parity parity_ = platform::serial::Parity::None;
    // Output CTS flow with RTS handshake: hardware flow control.
    platform::serial::FlowControl flow_ = platform::serial::FlowControl::Hardware;
};

// Cuts what a port receives into packets: with a start string, what follows it (anything before
// is dropped); each packet ends before the stop string, which it does not carry. Without a stop
// string every reception is a packet.
class ComDataPacket : public QObject {
    Q_OBJECT
public:
    explicit ComDataPacket(QObject* parent = nullptr, const QString& name = {});
    void SetComPort(ComPort* port);
    ComPort* Port() const { return port_; }
    QString StartString, StopString;
    std::function<void(QObject* sender, const QString& str)> OnPacket;
    // What the port received, as it arrives.
    void Feed(const QByteArray& data);

private:
    ComPort* port_ = nullptr;
    QByteArray buffer_;
    bool started_ = false;
};

// A light on a port: green while it is open.
class ComLed : public QWidget {
    Q_OBJECT
public:
    explicit ComLed(QWidget* parent = nullptr, const QString& name = {});
    void SetComPort(ComPort* port);
    bool Lit() const { return lit_; }
    // The light's new state, as it changes.
    std::function<void(QObject* sender, bool lit)> OnChange;
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void setLit(bool on);
    ComPort* port_ = nullptr;
    bool lit_ = false;
};

}  // namespace platform::serial
