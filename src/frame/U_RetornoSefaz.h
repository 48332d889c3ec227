#pragma once
// Answers of the tax authority or of the document server, in one form for every subsystem
// that sends, queries, cancels or imports electronic documents. Filled once by the parser
// that produced them, read afterwards.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The answer for one document.
struct TRetornoManager {
    std::int64_t id_documento = 0;  // the library's id of the note, CT-e or MDF-e
    QString recibo;
    QString protocolo;
    QString chaveAcesso;
    QString digitoChaveAcesso;
    QString formaEmissao;
    QString modeloDocumento;
    QString codigoRetorno;
    QString descricaoRetorno;
    QString situacao;
    QString descricaoSituacao;
    QString eMailEnviado;
    QString destinatariosEmail;
    QString descricaoFormaEmissao;
    QString dataCancelamento;
    QString dataAutorizacao;
    QString numero_documento;
    QString serie_documento;
    QString protocoloCancelamento;
    QString xmlDestinatario;
    QString dataEncerramento;
    QString protocoloEncerramento;
    QString retorno_completo;
    bool EPEC = false;  // issued in the prior-event contingency
    QStringList XML;    // the document's XML as lines; a value, so nobody has to free it
};

using TArrayRetornoSefaz = QList<TRetornoManager>;

// The answer to the query of one lot's receipt (field names of the NF-e schema).
struct TRetornoRecibo {
    QString nRec;
    QString cStat;
    QString xMotivo;
    QString cUF;
    QString dhRecbto;
    TArrayRetornoSefaz protNFe;
};
