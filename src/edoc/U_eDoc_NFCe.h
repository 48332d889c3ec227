#pragma once
// The coupon side of both e-document panels: the point of sale hands a panel its own database
// connection and station; the panel loads the station's document-server parameters and writes a
// coupon (or an NF-e the point of sale issues) as TX2: header, totals, items, payments,
// intermediary, printer and e-mail lines, stored on the coupon.
//
// The point-of-sale connection stays the caller's: the panel never opens or closes it and only
// attaches its coupon datasets to it. The order-category look-up runs on the shared session.
#include <QString>
#include <QStringList>

#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_eDocServidor.h"
#include "edoc/U_eDocTipos.h"

class QObject;

namespace platform::db {
class Database;
class DataSet;
class Query;
}  // namespace platform::db

namespace platform::ui {
class Label;
}

namespace edoc {

class TeDocNFCe {
public:
    // painel: whose log takes the red line of the payment check; nativo: the in-process panel,
    // whose payment parts carry the payer's and the receiver's keys.
    TeDocNFCe(TPainelEDoc& painel, bool nativo, QObject* dono = nullptr);

    // The point of sale's connection, on which every coupon dataset runs from now on.
    void conectarPDV(platform::db::Database& conexao);

    QString ServerURL;
    QString delimitador;
    TOrigemEnvio_Log fOrigemEnvioNota = TOrigemEnvio_Log::oePDV;
    TTipoConexao FtipoConexao = TTipoConexao::tcDBE;
    bool exceptionStandBy = false;
    // The panel's environment label; its caption, when not empty, is the server's environment word.
    platform::ui::Label* lblAmbiente = nullptr;
    // The HTTP client of the coupon requests (address, login cookie, delimiter).
    TClienteServidorEdoc IdHTTP1;

    platform::db::Query *Q_Parametros_NFCe_DBE, *Q_existeCST900_NFCe, *Q_TagsNFCe, *Q_TagsNFCe_Soma_Totais, *Q_TagsNFCeExtra,
        *Q_TagsNFCeItem, *Q_ParteNFCe, *Q_Parte_YB;

    // Loads the document-server parameters of the company and station (0: every station).
    // Raises the first missing value's text ("Atenção! Host não configurado!" ...) and a login value
    // that would break the cookie; then, and when there is no row, nothing changes.
    void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, qint64 Sequencial_PDV, TOrigemEnvio_Log Origem_Envio_log);

    // The whole document into a new list in the record's NFCe. Raises for a coupon the point of
    // sale does not have and on database errors; after the red line of a payment code not yet
    // valid, a silent abort (nothing is to be sent).
    void gerarTX2NFCe(TNFCe& nfce);
    void gerarItensTX2NFCe(QStringList& tx2, qint64 idCupom);
    void gerarPagamentosTX2NFCe(QStringList& tx2, qint64 idCupom);
    void gerarEmailTX2NFCe(QStringList& tx2, qint64 idCupom, TTipoEnvioNFCe tipoEnvio);
    // Stores the request text on the coupon; a failure is ignored (it never stops a send).
    void gravarTX2NFCe(const TNFCe& nfce);

    // The lines of the dataset's current row: every column but the last (the row key) that is
    // neither null nor empty gives NAME=value, the value made one line and trimmed.
    static void incluirCamposTX2Cupom(QStringList& lista, platform::db::DataSet& ds);

    // A status answer read into the record; a mode text it does not know leaves Modo as it was.
    static TStatusNFCe ValidarStatusNFCe(const QString& retorno, TStatusNFCe status = {});

private:
    // The environment word: the label's caption, else the server's status answer.
    QString textoAmbiente();
    QString conexao() const;
    // A column of the station's parameters as last loaded (empty when none are).
    QString parametroPDV(const char* coluna) const;

    TPainelEDoc& painel_;
    bool nativo_;
    QString conexaoPDV_;
    // Company, model and environment letter of the coupon being written.
    qint64 empresa_ = 0;
    QString modelo_, ambiente_;
};

}  // namespace edoc
