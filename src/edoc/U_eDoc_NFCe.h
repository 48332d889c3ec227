#pragma once
// The coupon side of both e-document panels: the point of sale hands a panel its own database
// connection and station; the panel loads the station's document-server parameters and writes a
// coupon (or an NF-e the point of sale issues) as TX2: header, totals, items, payments,
// intermediary, printer and e-mail lines, stored on the coupon.
//
// The point-of-sale connection stays the caller's: the panel never opens or closes it and only
// attaches its coupon datasets to it. The order-category look-up runs on the shared session.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <exception>
#include <vector>

#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_eDocServidor.h"
#include "edoc/U_eDocTipos.h"
#include "platform/db/Params.h"

class QObject;

namespace platform::db {
class Database;
class DataSet;
class Query;
}  // namespace platform::db

namespace platform::ui {
class ComboBox;
class Label;
class Memo;
}  // namespace platform::ui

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

    // The panel's own progress memo (emptied before a point-of-sale NF-e goes out).
    platform::ui::Memo* RichProgresso = nullptr;

    // Sends one coupon (or the NF-e a point of sale issues) and stores the outcome; each step is a
    // line of mmFita (the caller's memo, may be null) and of the coupon's log. True when the
    // coupon ends authorised or denied, or was sent in a contingency form without an "Exception"
    // text. A coupon another station took meanwhile gets the typing warning and is not sent.
    bool EnviarNFCe(qint64 idCupom, platform::ui::Memo* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio);
    // The next batch number of the kind; a number taken is never given back.
    qint64 GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
    // One line of the memo ("   " + Ocorrencia, in the memo's current colour) and the coupon's
    // log, which holds the memo as it was before the line. "Gravar" only stores the log (the
    // document-server origin appends the memo to the stored log). Raises the log's database error.
    void RegistrarLogNFCe(const QString& Ocorrencia, platform::ui::Memo* mmFita, qint64 idCupom);

    // The document's state at the document server by its key, read into resultado.
    void consultarAutorizacaoPorChave(const QString& chave, TTipoEnvioNFCe TipoEnvio, TRetornoManager& resultado, qint64 id);
    void enviarEmailPorChave(const QString& emails, const QString& chave, QString& resposta, TTipoEnvioNFCe TipoEnvio);
    // A coupon of this month not yet authorised gets today's emission date; commits.
    void atualizarDataEmissaoCupom(qint64 idCupom);
    // The cancellation fields (data: "dd/mm/yyyy hh:mm:ss"); no commit: the caller's transaction
    // keeps or undoes them. Raises the database error.
    void setarCupomCancelado(const QString& data, const QString& motivo, const QString& usuario, qint64 idCupom);
    TRetornoManager lerRetornoCancelamentoCupom(const QString& retorno) const;
    void lerRetornoInutilizacaoCupom(const QString& retorno, TRetornoManager& resultado) const;
    // Raises the answer less its first two fields when it tells of a rejection.
    void validarRejeicaoCupom(const QString& retorno) const;
    // The database's description of a situation letter; a warning and empty on failure.
    QString descricaoSituacaoCupom(const QString& situacao);

    // Discards the document at the document server; the coupon row is not touched.
    void DescartarNFCe(qint64 id_cupom, const QString& chave_Acesso, platform::ui::Memo* mmFita, TTipoEnvioNFCe TipoEnvio);
    // Prints a coupon (by the station's print form) or opens an NF-e's PDF. A PDF is fetched only
    // from the document server's own host, into the temporary folder under the key's name.
    QString ImprimirNFe_NFCeManagerEdoc(const QString& ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                        const QString& TipoImpressao);
    // The XML of a server answer without its CDATA markers.
    static QString extrairXMLRetorno(const QString& retorno);
    // Stores the returned XML (cleaned) and the whole answer on the coupon; raises
    // "Ocorreu o seguinte erro ao gravar o XML de retorno: " + the error.
    void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, qint64 id_cupom);

    // A query answer of the thirteen fields read into a record, the situation normalised.
    TRetornoManager lerRetornoConsultaNFCe(const QString& retorno, qint64 idCupom);
    void lerRetornoContingencia(const QString& chave, const QString& resposta, TRetornoManager& resultado, const QString& descricaoForma,
                                TTipoEnvioNFCe TipoEnvio, qint64 idCupom);
    bool validarSituacaoNFCe(platform::db::DataSet& ds, const QString& operacao, const TFormaEmissao& forma);
    void tratarSituacaoNFCe(const TRetornoManager& resultado, platform::ui::Memo* mmFita, TTipoEnvioNFCe TipoEnvio);
    void setarNFCeAutorizada(const TRetornoManager& resultado);
    void setarNFCeDenegada(qint64 idCupom);
    void setarNFCeProcessamento(qint64 idCupom);
    void setarNFCeDigitacao(qint64 idCupom);
    void aposAutorizarNFCe() {}
    void setarFormaEmissaoNFCe(int, const QString&, qint64) {}

    platform::db::Query* Q_NFCe;
    platform::db::Query* Q_Cancelamento_NFCe;

    // ---- status, query, resolve, cancellation, voiding, prints, e-mail and XML of a coupon.
    // Lines go to mmFita (may be null) and, where a coupon id is named, to the coupon's log.
    // Errors of the status queries are raised again with their text.
    TStatusNFCe ConsultarStatusNFCe(platform::ui::Memo* mmFita);
    // An expired certificate is shown in the panel's failure area and the answer is not read.
    TStatusNFCe ConsultarStatusNFe(platform::ui::Memo* mmFita);
    TRetornoManager ConsultarNFCe(qint64 id_Cupom, const QString& chave_Acesso, platform::ui::Memo* mmFita, TTipoEnvioNFCe TipoEnvio);
    // Resolves a coupon left in processing and stores the server's state. Only errors of the
    // first query reach the caller; any later one sets the coupon back to typing (discarded at
    // the server unless it is unknown there, in contingency or in stand-by). The answer without
    // accents, empty when there was none.
    QString ResolverNFCe(qint64 id_cupom, const QString& chave_Acesso, platform::ui::Memo* mmFita, TTipoEnvioNFCe TipoEnvio);
    // Cancels an authorised coupon inside a transaction of the point-of-sale connection: kept
    // only when the server reports it cancelled. Any failure shows the error dialog, rolls back
    // and ends with a silent abort.
    void CancelarNFCe(qint64 id_Cupom, const QString& chave_Acesso, const QString& Justificativa, platform::ui::Memo* mmFita,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    // Stores the protocol and commits.
    void gravarProtocoloCancelamentoNFCe(const QString& protocolo, qint64 idCupom);
    // Whether the coupon's station closed a day on or after the coupon's creation.
    bool verificarFechamentoCaixaCupom(qint64 idCupom);
    // Voids a number range; raises a rejection only when MostrarExcecao. Writes nothing.
    TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                   bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
    void ImprimirNFCe(const QString& chave_acesso, platform::ui::Memo* mmFita);
    void PreviewNFCe(const QString& chave_acesso, platform::ui::Memo* mmFita);
    void EnviarEmailNFCe(qint64 idCupom, const QString& Emails, const QString& Chave_Acesso, platform::ui::Memo* mmFita,
                         TTipoEnvioNFCe TipoEnvio);
    // Adds the station's contingency motives (not blank, trimmed) to the combo; none selected.
    void CarregarMotivosContingenciaNFCe(platform::ui::ComboBox& Combo);
    // Saves the authorised XML under the key's name in the temporary folder and offers to open it.
    void RecuperarXMLNFCe(const QString& chave_acesso, platform::ui::Memo* mmFita, qint64 id_Cupom, TTipoEnvioNFCe TipoEnvio);

    // Brings a coupon the point of sale did not finish into line with the server; true when it
    // ends authorised or was sent again. Errors reach the caller.
    bool ReenviarNFCe(qint64 idCupom, platform::ui::Memo* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                      TTipoEnvioNFCe TipoEnvio, int docPendente);
    // A late emission or a stand-by answer clears the coupon's contingency-resolution mark.
    void TratarRejeicaoManagerNFCe(const QString& retorno, qint64 idCupom);
    // "B": the point of sale left the coupon out; commits.
    void setarCupomNaoTransmitido(qint64 id_cupom);

    // ---- CF-e SAT coupons, through a SAT client of the coupon made with FtipoConexao and freed at
    // the operation's end. Lines go to mmFita (may be null) and to the coupon's log.
    // The coupon to "P" (committed), then sent; the SAT's state is what the client stored. A
    // refusal or an error of the send is a red line and the answer's descricaoRetorno, never
    // raised; a failing client set-up or mark is.
    TRetornoManager EnviarCFeSAT(qint64 id_Cupom, platform::ui::Memo* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 TTipoEnvioNFCe TipoEnvio);
    // True when the SAT knows the coupon authorised or cancelled (stored as it says), else
    // whether sending it again (a "P" coupon back to "D" first) authorised it. Raises the query's
    // errors other than "not found".
    bool ReenviarCFe(qint64 idCupom, platform::ui::Memo* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                     TTipoEnvioNFCe TipoEnvio);
    // Cancels an authorised coupon (its stored key) inside a transaction of the point-of-sale
    // connection, kept only when the SAT confirms; any failure shows the error dialog, rolls back
    // and ends with a silent abort.
    void CancelarCFe(qint64 id_Cupom, const QString& chave_Acesso, const QString& Justificativa, platform::ui::Memo* mmFita,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    void setarNFCeNaoTransmitida(qint64 id_cupom) { setarCupomNaoTransmitido(id_cupom); }
    // The coupon's order category (0 when none) and the category's intermediary (empty when
    // none), on the shared session.
    qint64 retornaCategoriaCupom(qint64 idCupom);
    QString retornaCnpjIntermediadorCategoriaPDV(qint64 categoria);
    QString retornaPerfilIntermediadorCategoriaPDV(qint64 categoria);
    // From when a technical note is in force (invalid when it is not recorded), on the point of
    // sale's connection. The version as recorded ("1.10").
    QDateTime retornaVigenciaNotaTecnicaNFCe(const QString& codigo, const QString& modelo, const QString& ambiente, const QString& versao,
                                             qint64 empresa);

    // ---- modes, service status, the stations' emission type and the database's date.
    bool verificarManagerAtivoNFCe();
    QString ConsultaFormaEmissaoNFCE();
    QString ConsultaFormaEmissaoNFE();
    // Mode codes "1", "5", "9"; an error (or an error answer) is shown, never raised.
    void SetarModoManagerNFCe(const QString& modo);
    void AlterarModoNFeParametros(const QString& modo);
    // Empty for an expired certificate (shown in the failure area); raises an error answer.
    QString ConsultarStatusNFeParametros();
    static TStatusNFCe ValidarStatusNFeParametros(const QString& retorno, TStatusNFCe status = {});
    // Both write every active station of the company in one statement and commit; the texts go
    // as typed (bound). A zero date clears the contingency date. Database errors are raised.
    void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, qint64 Codigo_Empresa,
                                  const QString& Motivo_Contingencia, const QDateTime& Data_Contingencia);
    void InserirLogTipoEmissao(qint64 SequencialPDV, const QString& TipoEmissao, qint64 IdUsuario, qint64 CodigoEmpresa,
                               const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma, TTipoConexao TipoConexao);
    // The point-of-sale database's clock; fDataServidor raises "Erro ao buscar a Data Servidor".
    QDateTime fDataServidor();
    QDateTime ServerDate();
    static QString GetNomeDiretorioTemp();

private:
    TRetornoManager enviarNFCeManager(qint64 idCupom, platform::ui::Memo* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager enviarCupomComoNFe(platform::ui::Memo* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio, qint64 idCupom);
    // The steps both share; they differ in the kind's paths, texts and checks.
    TRetornoManager enviarAoServidor(qint64 idCupom, platform::ui::Memo* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio);
    // The coupon to "P" for the upload, only while it is still "D": false when another station
    // took it since the check (the typing warning has then been shown).
    bool marcarNFCeProcessamento(qint64 idCupom);
    // A progress line in colour (bold) or plain, through the coupon log.
    void linha(const QString& texto, platform::ui::Memo* mmFita, qint64 idCupom, TColor cor = clBlack);
    // The document's PDF from the address of the server's answer, into the temporary folder.
    QString baixarPdf(const QString& resposta, const QString& chave);
    void executaBloco(const char* sql, const platform::db::Params& params, const QString& erro);
    // While a send runs, the coupon log's writes wait: each overwrites the column it writes, so
    // only the latest of each goes, inside the next block that commits or at the end of the send.
    struct LogPendente {
        bool venda;  // LOG_OPERACAO_VENDA (the tape), else LOG_OPERACAO_ENVIO
        qint64 idCupom;
        QString texto;
    };
    void gravaLog(bool venda, qint64 idCupom, const QString& texto);
    void escreveLogPendente();
    // For the length of an operation; the operation writes what waits at its end (escreveLogPendente),
    // and an error that ends it early still leaves the log as far as it came.
    struct AdiaLog {
        explicit AdiaLog(TeDocNFCe& d) : d_(d), externo_(d.logAdiado_), excecoes_(std::uncaught_exceptions()) { d.logAdiado_ = true; }
        ~AdiaLog() {
            if (externo_) return;
            d_.logAdiado_ = false;
            if (std::uncaught_exceptions() > excecoes_) try {
                    d_.escreveLogPendente();
                } catch (...) {
                    // The error on its way says more than a failed log write.
                }
            d_.logPendente_.clear();
        }
        AdiaLog(const AdiaLog&) = delete;
        AdiaLog& operator=(const AdiaLog&) = delete;

    private:
        TeDocNFCe& d_;
        bool externo_;
        int excecoes_;
    };
    bool logAdiado_ = false;
    std::vector<LogPendente> logPendente_;
    // The private requests of the operations above.
    QString resolverNFCeManager(const QString& chave, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager cancelarNFCeManager(const QString& Justificativa, TTipoEnvioNFCe TipoEnvio);
    QString descartarNFCeManager(const QString& chave, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager inutilizarNFCeManager(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                          TTipoEnvioNFCe TipoEnvio);
    QString consultarXMLNFCe(const QString& chave, TTipoEnvioNFCe TipoEnvio);
    // The connection of the kind: the point of sale's, or the shared session.
    QString conexaoDe(TTipoConexao tipo) const;
    // Set by a send whose "P" mark found the coupon taken.
    bool recusadoPorOutraEstacao_ = false;
    // The text of a refusal met while the document was written (then silently aborted), for the
    // tape and the coupon's log.
    QString recusaTX2_;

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

// The company and document model ("58" unless stored) of an MDF-e (shared session); false when
// there is no such MDF-e.
bool buscarEmpresaModeloMDFe(qint64 idMdfe, qint64& empresa, QString& modelo);

}  // namespace edoc
