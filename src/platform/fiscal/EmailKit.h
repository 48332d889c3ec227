#pragma once
// The mail settings of a fiscal component (`GetEmailSettings` of the NF-e component,
// `EmailSettings` of the CT-e component) and the sending of a document's files with them.
#include <QString>
#include <QStringList>

namespace platform::fiscal {

class TEmailSettings {
public:
    QString ServidorSmtp;
    int Porta = 25;
    QString EmailRemetente;
    QString Usuario;
    QString Senha;
    // Each may hold several addresses separated by ";" or ",".
    QString EmailDestinatario;
    QString CC;
    QString CCo;
    QString Assunto;
    QString Mensagem;
};

// One message with the files attached (a missing file raises ErroKit before anything is sent);
// answers the server's acceptance. Port 465 speaks TLS from the start; on any other port a
// login's password is only sent after STARTTLS. Raises ErroKit with the server's refusal,
// never with the password.
QString EnviaAnexos(const TEmailSettings& s, const QStringList& arquivos);

}  // namespace platform::fiscal
