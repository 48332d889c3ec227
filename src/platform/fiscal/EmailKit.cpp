#include "platform/fiscal/EmailKit.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/fiscal/Erros.h"
#include "platform/net/Net.h"

namespace platform::fiscal {

namespace {

QStringList Enderecos(const QString& texto) {
    QStringList r;
    for (const QString& e : texto.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
        if (!e.trimmed().isEmpty()) r << e.trimmed();
    return r;
}

QByteArray TipoDe(const QString& arquivo) {
    const QString s = QFileInfo(arquivo).suffix().toLower();
    if (s == QLatin1String("pdf")) return "application/pdf";
    if (s == QLatin1String("xml")) return "application/xml";
    return "application/octet-stream";
}

ErroKit ErroEmail(const QString& m) { return ErroKit("EspdEmailException", m); }

}  // namespace

QString EnviaAnexos(const TEmailSettings& s, const QStringList& arquivos) {
    platform::net::SmtpAccount conta;
    conta.host = s.ServidorSmtp.trimmed();
    conta.port = s.Porta > 0 ? s.Porta : 25;
    conta.address = s.EmailRemetente.trimmed();
    conta.user = s.Usuario.trimmed();
    conta.password = s.Senha;
    conta.authenticate = !conta.user.isEmpty() || !conta.password.isEmpty();
    conta.secure = conta.port == 465;
    if (conta.host.isEmpty()) throw ErroEmail(QStringLiteral("O servidor SMTP não foi informado."));
    if (conta.address.isEmpty()) throw ErroEmail(QStringLiteral("O e-mail do remetente não foi informado."));
    platform::net::MailMessage m;
    m.to = Enderecos(s.EmailDestinatario);
    m.cc = Enderecos(s.CC);
    m.bcc = Enderecos(s.CCo);
    if (m.to.isEmpty()) throw ErroEmail(QStringLiteral("O e-mail do destinatário não foi informado."));
    m.subject = s.Assunto;
    m.body = s.Mensagem;
    for (const QString& a : arquivos) {
        if (a.trimmed().isEmpty()) continue;
        QFile f(a);
        if (!f.open(QIODevice::ReadOnly)) throw ErroEmail(QStringLiteral("O anexo %1 não pôde ser lido.").arg(a));
        m.attachments.append({QFileInfo(a).fileName(), TipoDe(a), f.readAll()});
    }
    try {
        return platform::net::sendMail(conta, m);
    } catch (const platform::net::NetError& e) {
        QString texto = e.message();
        if (!s.Senha.isEmpty()) texto.replace(s.Senha, QStringLiteral("***"));
        throw ErroEmail(texto);
    }
}

}  // namespace platform::fiscal
