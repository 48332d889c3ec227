#pragma once
// The CF-e SAT client of a point-of-sale coupon (velmo_pdv.cupom). The station's document server
// (http:// + SAT_IP + ":" + SAT_PORTA) drives the SAT; the client writes the coupon's TX2 text,
// sends it, queries and cancels the coupon and prints it, and stores the text and the SAT's state
// ("A" authorised, "C" cancelled) on the coupon row, as statements of the caller's transaction.
// Every request carries the server's login cookie, whose four values are the settings
// VELMO_SAT_CNPJ, VELMO_SAT_GRUPO, VELMO_SAT_USUARIO and VELMO_SAT_SENHA (none built in).
//
// The panels make one TSAT per coupon action and free it at its end: destroying any TSAT frees
// the shared F_SAT.
#include <QString>
#include <QStringList>

#include "edoc/U_NFCe.h"
#include "edoc/U_SAT_Retorno.h"
#include "frame/U_RetornoSefaz.h"
#include "platform/db/DataSet.h"
#include "platform/net/Net.h"
#include "platform/ui/Form.h"

class QObject;

namespace edoc {

// The datasets and the HTTP client of the SAT client; never shown.
class TF_SAT : public platform::ui::Form {
public:
    explicit TF_SAT(Form* owner = nullptr);

    platform::db::Query *Q_PDV_CUPOM, *Q_PDV_CUPOM_DBE, *Q_PARAMETRO_PDV;
    platform::db::Query *Q_TagsSAT, *Q_TagsSatItem, *Q_TagsRecebCupom;
    platform::net::Session IdHTTP1;

    // The current row's fields as "KEY=value" lines, in column order, up to the column FIM: a
    // null writes nothing, any other value passes ReplaceCaracteres and is made one trimmed line.
    void GerarTags(QStringList& arquivo, platform::db::DataSet& Q_Tags);
    // Also used by the panels on the server's NFC-e answers.
    static QString ReplaceCaracteres(const QString& value) { return ReplaceCaracteresSAT(value); }
};

extern platform::ui::GlobalForm<TF_SAT> F_SAT;

class TSAT {
public:
    // The coupon, read through Q_PDV_CUPOM (tcDBE) or Q_PDV_CUPOM_DBE (tcBDE). Raises, before
    // anything is written, the first missing setting of: port and address, delimiter,
    // software-house CNPJ, SAT version, document model, SAT signature and, when the coupon names
    // a customer, the customer's state, municipality, neighbourhood and address.
    TSAT(long long id_cupom, TTipoConexao tipoConexao);
    // A station alone (port, address, printer, series, print form): of the operations only
    // printing works on it.
    explicit TSAT(long long sequencialPDV);
    ~TSAT();
    TSAT(const TSAT&) = delete;
    TSAT& operator=(const TSAT&) = delete;

    // Writes the text into rCFe, sends it, stores it on the coupon, queries the outcome (storing
    // the state) and prints the coupon. q_Parametros is the caller's NFC-e parameter row
    // (FORMA_IMPRESSAO, NFCE_IMPRESSORA). Every failure is raised as "Ocorreu um erro ao enviar o
    // CF-e ao SAT. Segue abaixo o erro retornado." + CR + its message. vExisteCST900 and mmFita
    // take no part.
    TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, platform::db::DataSet& q_Parametros, QObject* mmFita = nullptr);
    void GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, platform::db::DataSet& q_Parametros, QObject* mmFita = nullptr);
    // The SAT's state of the coupon, stored on the coupon row. Raises TRegistroNaoEncontrado
    // when the SAT does not know the coupon.
    TRetornoManager ConsultarCFeSAT();
    // situacao "C" when the SAT cancelled the coupon, empty otherwise; nothing is written (the
    // caller keeps or undoes its own cancellation records by the state). The justification does
    // not travel.
    TRetornoManager CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa);
    // Prints through the server (print form "E") or downloads the coupon's PDF from the server's
    // own host and prints it on the station; gives the server's answer.
    QString ImprimirCFE(const QString& chaveAcesso);

    void verificarExcecaoRetorno(const QString& retorno) const { verificarExcecaoRetornoSAT(retorno, FDelimitador); }
    void atualizarTX2Cupom(const QStringList& tx2);
    void atualizarSituacaoCupom(const TRetornoManager& retorno);

    const QString& descricao() const { return FDescricao; }
    const QString& chave() const { return FChave; }
    const QString& numeroCupom() const { return FNumeroCupom; }
    const QString& protocolo() const { return FProtocolo; }
    const QString& delimitador() const { return FDelimitador; }
    const QString& Stat() const { return FStat; }
    const QString& NomeImpressora() const { return FNomeImpressora; }
    const QString& Serie() const { return FSerie; }

private:
    static TF_SAT& formulario();
    QString base() const;
    // One request with the login cookie; a status other than 2xx raises with its text.
    QString pedido(const QByteArray& metodo, const QString& caminho, const QByteArray& corpo = {});

    QString FPortaSat, FIpSat, FSerie;
    long long FSequencialPDV = 0;
    QString FIdCupom;
    QString FDelimitador;
    QString FDescricao, FChave, FNumeroCupom, FProtocolo, FStat, FNumeroCupomConsulta;
    QString FNomeImpressora, FFormaImpressao;
    QString FDataEmissao, FHoraEmissao;
};

}  // namespace edoc
