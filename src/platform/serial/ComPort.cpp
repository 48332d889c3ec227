#include "platform/serial/ComPort.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QSerialPort>
#include <QVBoxLayout>

#include <sys/stat.h>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace platform::serial {

QString DeviceName(const QString& port) {
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,2})$"));
    const auto m = com.match(port.trimmed());
    if (m.hasMatch()) return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    const QString p = port.trimmed();
    return p.startsWith(u'/') ? p : QStringLiteral("/dev/") + p;
}

ComPort::ComPort(QObject* parent, const QString& name) : QObject(parent), io_(new QSerialPort(this)) {
    setObjectName(name);
    connect(io_, &QSerialPort::readyRead, this, [this] { emit received(io_->readAll()); });
    // A device that goes away (a reader unplugged) closes the port.
    connect(io_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e == QSerialPort::ResourceError && io_->isOpen()) Close();
    });
}

ComPort::~ComPort() {
    // No signal while the owner is being torn down.
    QSignalBlocker bloqueio(this);
    if (io_->isOpen()) io_->close();
}

bool ComPort::Connected() const { return io_->isOpen(); }

void ComPort::SetBaudRate(int b) {
    baud_ = b;
    if (Connected()) apply();
}
void ComPort::SetDataBits(int d) {
    dataBits_ = d;
    if (Connected()) apply();
}
void ComPort::SetStopBits(platform::serial::StopBits s) {
    stopBits_ = s;
    if (Connected()) apply();
}
void ComPort::SetParity(platform::serial::Parity p) {
    parity_ = p;
    if (Connected()) apply();
}
void ComPort::SetFlowControl(platform::serial::FlowControl f) {
    flow_ = f;
    if (Connected()) apply();
}

void ComPort::apply() {
    const auto paridade = [this] {
        switch (parity_) {
        case platform::serial::Parity::Odd: return QSerialPort::OddParity;
        case platform::serial::Parity::Even: return QSerialPort::EvenParity;
        case platform::serial::Parity::Mark: return QSerialPort::MarkParity;
        case platform::serial::Parity::Space: return QSerialPort::SpaceParity;
        default: return QSerialPort::NoParity;
        }
    };
    const auto fluxo = [this] {
        switch (flow_) {
        case platform::serial::FlowControl::Hardware: return QSerialPort::HardwareControl;
        case platform::serial::FlowControl::Software: return QSerialPort::SoftwareControl;
        default: return QSerialPort::NoFlowControl;
        }
    };
    // Terminals know one or two stop bits; the line's "two" is one and a half at five data bits.
    const auto parada = stopBits_ == platform::serial::StopBits::One ? QSerialPort::OneStop : QSerialPort::TwoStop;
    const bool ok = io_->setBaudRate(baud_) && io_->setDataBits(QSerialPort::DataBits(dataBits_)) && io_->setStopBits(parada) &&
                    io_->setParity(paridade()) && io_->setFlowControl(fluxo());
    if (!ok)
        throw EComPort(QStringLiteral("Configuração não aceita pela porta %1: %2").arg(port_, io_->errorString()).toStdString());
}

void ComPort::Open() {
    if (Connected()) return;
    const QString dispositivo = DeviceName(port_);
    // Only a device: a stored name must never open an ordinary file or a folder.
    const QString real = QFileInfo(dispositivo).canonicalFilePath();
    struct stat st {};
    if (real.isEmpty() || ::stat(real.toLocal8Bit().constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        throw EComPort(QStringLiteral("A porta %1 não é um dispositivo serial deste computador.").arg(port_).toStdString());
    io_->setPortName(real);
    if (!io_->open(QIODevice::ReadWrite))
        throw EComPort(QStringLiteral("Não foi possível abrir a porta %1: %2").arg(port_, io_->errorString()).toStdString());
    try {
        apply();
    } catch (...) {
        io_->close();
        throw;
    }
    emit connectionChanged(true);
}

void ComPort::Close() {
    if (!Connected()) return;
    io_->close();
    emit connectionChanged(false);
}

namespace {

const int kVelocidades[] = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200};

// The port's settings, chosen from lists.
class ComSetupDialog : public platform::ui::Form {
public:
    ComSetupDialog(Form* dono, ComPort& porta) : Form(dono) {
        setObjectName(QStringLiteral("ComSetupDialog"));
        setWindowTitle(QStringLiteral("Configuração da Porta Serial"));
        auto* v = new QVBoxLayout(this);
        auto* campos = new QFormLayout;
        v->addLayout(campos);
        Porta = combo(QStringLiteral("cbPorta"), {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4")});
        Porta->setEditable(true);
        Porta->setCurrentText(porta.Port());
        QStringList velocidades;
        for (int b : kVelocidades) velocidades << QString::number(b);
        Velocidade = combo(QStringLiteral("cbVelocidade"), velocidades);
        Velocidade->setCurrentText(QString::number(porta.BaudRate()));
        Dados = combo(QStringLiteral("cbBitsDados"), {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
        Dados->setCurrentText(QString::number(porta.DataBits()));
        Parada = combo(QStringLiteral("cbBitsParada"), {QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2")});
        Parada->setCurrentIndex(int(porta.StopBits()));
        Paridade = combo(QStringLiteral("cbParidade"), {QStringLiteral("Nenhum"), QStringLiteral("Ímpar"), QStringLiteral("Par"),
                                                        QStringLiteral("Marca"), QStringLiteral("Espaço")});
        Paridade->setCurrentIndex(int(porta.Parity()));
        Fluxo = combo(QStringLiteral("cbControleFluxo"), {QStringLiteral("Nenhum"), QStringLiteral("Hardware"), QStringLiteral("Software")});
        Fluxo->setCurrentIndex(int(porta.FlowControl()));
        campos->addRow(QStringLiteral("Porta"), Porta);
        campos->addRow(QStringLiteral("Bits por segundo"), Velocidade);
        campos->addRow(QStringLiteral("Bits de dados"), Dados);
        campos->addRow(QStringLiteral("Bits de parada"), Parada);
        campos->addRow(QStringLiteral("Paridade"), Paridade);
        campos->addRow(QStringLiteral("Controle de fluxo"), Fluxo);
        auto* botoes = new QHBoxLayout;
        botoes->addStretch(1);
        auto* ok = new platform::ui::Button(this, QStringLiteral("btnOK"), QStringLiteral("OK"));
        ok->ModalResult = platform::ui::mrOk;
        auto* cancela = new platform::ui::Button(this, QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"));
        cancela->ModalResult = platform::ui::mrCancel;
        botoes->addWidget(ok);
        botoes->addWidget(cancela);
        v->addLayout(botoes);
    }
    void aplica(ComPort& porta) const {
        porta.SetPort(Porta->currentText().trimmed());
        porta.SetBaudRate(Velocidade->currentText().toInt());
        porta.SetDataBits(Dados->currentText().toInt());
        porta.SetStopBits(StopBits(Parada->currentIndex()));
        porta.SetParity(Parity(Paridade->currentIndex()));
        porta.SetFlowControl(FlowControl(Fluxo->currentIndex()));
    }
    QComboBox *Porta, *Velocidade, *Dados, *Parada, *Paridade, *Fluxo;

private:
    QComboBox* combo(const QString& nome, const QStringList& itens) {
        auto* c = new QComboBox(this);
        c->setObjectName(nome);
        c->addItems(itens);
        return c;
    }
};

}  // namespace

bool ComPort::ShowSetupDialog() {
    auto* d = platform::ui::Form::Create<ComSetupDialog>(nullptr, *this);
    const int r = d->ShowModal();
    if (r == platform::ui::mrOk) d->aplica(*this);
    d->Free();
    return r == platform::ui::mrOk;
}

ComDataPacket::ComDataPacket(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

void ComDataPacket::SetComPort(ComPort* port) {
    if (port_) disconnect(port_, nullptr, this, nullptr);
    port_ = port;
    buffer_.clear();
    started_ = false;
    if (!port_) return;
    connect(port_, &ComPort::received, this, &ComDataPacket::Feed);
    // A packet does not run on over a closing and an opening.
    connect(port_, &ComPort::connectionChanged, this, [this] {
        buffer_.clear();
        started_ = false;
    });
}

void ComDataPacket::Feed(const QByteArray& data) {
    const QByteArray inicio = StartString.toLatin1(), fim = StopString.toLatin1();
    buffer_ += data;
    for (;;) {
        if (!inicio.isEmpty() && !started_) {
            const qsizetype i = buffer_.indexOf(inicio);
            if (i < 0) {
                // Keep what may be the start string's beginning.
                buffer_ = buffer_.right(inicio.size() - 1);
                return;
            }
            buffer_.remove(0, i + inicio.size());
            started_ = true;
        }
        QByteArray pacote;
        if (fim.isEmpty()) {
            if (buffer_.isEmpty()) return;
            pacote.swap(buffer_);
        } else {
            const qsizetype j = buffer_.indexOf(fim);
            if (j < 0) return;
            pacote = buffer_.left(j);
            buffer_.remove(0, j + fim.size());
        }
        started_ = false;
        if (OnPacket) OnPacket(this, QString::fromLatin1(pacote));
    }
}

ComLed::ComLed(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setFixedSize(16, 16);
}

void ComLed::SetComPort(ComPort* port) {
    if (port_) disconnect(port_, nullptr, this, nullptr);
    port_ = port;
    if (port_) connect(port_, &ComPort::connectionChanged, this, [this](bool on) { setLit(on); });
    setLit(port_ && port_->Connected());
}

void ComLed::setLit(bool on) {
    if (on == lit_) return;
    lit_ = on;
    update();
    if (OnChange) OnChange(this, on);
}

void ComLed::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 60, 0));
    p.setBrush(lit_ ? QColor(0, 220, 0) : QColor(0, 80, 0));
    p.drawEllipse(rect().adjusted(2, 2, -2, -2));
}

}  // namespace platform::serial
