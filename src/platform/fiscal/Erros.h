#pragma once
// The failures of the fiscal kit. The component answers them as text ("EXCEPTION", the delimiter,
// the class name, the delimiter, the message) instead of throwing them at its caller.
#include <stdexcept>
#include <string>

#include <QString>

namespace platform::fiscal {

class ErroKit : public std::runtime_error {
public:
    ErroKit(const char* classe, const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), classe_(classe), mensagem_(mensagem) {}
    const char* classe() const { return classe_; }
    const QString& mensagem() const { return mensagem_; }

private:
    const char* classe_;
    QString mensagem_;
};

// The TX2 text breaks its grammar, or a key or value does not fit the layout.
inline ErroKit ErroTx2(const QString& m) { return ErroKit("EspdTx2Exception", m); }
// The XML of the layout is refused by the published schema.
inline ErroKit ErroEsquema(const QString& m) { return ErroKit("EspdSchemaException", m); }
// The company's certificate cannot be read or the signature cannot be made.
inline ErroKit ErroCertificado(const QString& m) { return ErroKit("EspdCertificadoException", m); }
inline ErroKit ErroAssinatura(const QString& m) { return ErroKit("EspdAssinaturaException", m); }
// The kit's set-up (data files, company parameters) is missing or wrong.
inline ErroKit ErroConfiguracao(const QString& m) { return ErroKit("EspdConfiguracaoException", m); }

}  // namespace platform::fiscal
