#pragma once
// The NF-e written as TX2 text by the in-process panel: "INCLUIR", the header of the note, its
// referenced documents, billing, export place, free observation, the parties allowed to fetch
// its XML, the items (each with its import declaration, presumed credit and export parts), the
// payment, the e-mail lines and "SALVAR". The kit (TspdNFe::ConverterLoteParaXml) turns the text
// into the published XML.
//
// Every dataset row becomes data lines in column order (adicionarTagsTX2). The writer raises on
// the checks of the note (access key, entry category, series) and on database errors, leaving
// the record's list as far as it was written; the text is stored on the note only when it is
// complete.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include "edoc/IImplementsEdoc.h"
#include "edoc/U_PainelEDoc_Base.h"

namespace platform::db {
class DataSet;
}

namespace edoc {

class TF_eDoc_Nativo;

// The data lines of the current row: every column but the last (the row key), in column order;
// a null writes nothing, any other value "KEY=value" with the value made one line and trimmed.
// Datasets that end with more than one key column say how many; a text whose keys are the
// aliases as the query spells them asks for the server's spelling.
void adicionarTagsTX2(QStringList& lista, platform::db::DataSet& ds, int colunasChave = 1, bool grafiaDoServidor = false);

// The company's responsible-technician security code: a protected setting, never written to a
// log or a message.
QString csrtEmpresa(long long codigoEmpresa);

// The published responsible-technician hash: Base64 of the SHA-1 digest of the CSRT followed by
// the access key.
QString HashCSRT(const QString& csrt, const QString& chaveAcesso);

// The note's EFD document model, "55" when it has none; the coupon's, empty when none; the
// note's document type (1 outgoing, 0 entry).
QString modeloDocumentoNota(long long idNota);
QString modeloDocumentoCupom(long long idCupom);
int tipoDocumentoNota(long long idNota);
// The company's presumed-credit flag of the fiscal book parameters (0 without a row).
int enviaGrupoCredPresumidoXml(long long codigoEmpresa);
// Stores the record's text on its note; a failure to store it is ignored.
void gravarTX2NFe(const TNFe& nfe);

class TX2NFe {
public:
    // The environment label of the panel ("Produção", "Homologação"; "P" when empty) and the log
    // the entry-category check writes to (none: no log).
    explicit TX2NFe(QString rotuloAmbiente, TPainelEDoc* log = nullptr);
    // The panel's label and log.
    explicit TX2NFe(TF_eDoc_Nativo& painel);

    // The whole document into a new list in the record's NFe; sets its chave_acesso and stores
    // the text on the note. Raises "Atenção! A Chave de acesso não foi gerada corretamente!"
    // for a note without key, the entry-category and series refusals, and database errors.
    void gerarTX2NFe(TNFe& nfe);

    void validarCategoriaNotaEntrada(long long idNota);
    // A natural-person issuer may use only the series 920 to 969.
    static void validarSeriePessoaFisica(const QString& serie, bool pessoaFisica);
    void gerarTX2NotasReferenciadas(QStringList& l, long long idNota);
    void gerarTX2Cobranca(QStringList& l, long long idNota);
    void gerarTX2Exportacao(QStringList& l, long long idNota);
    void gerarTX2ObsCont(QStringList& l, long long idNota);
    void incluirParteAutXML(QStringList& l, long long idNota);
    void gerarTX2ItensNFe(QStringList& l, long long idNota, long long codigoEmpresa);
    void gerarTX2DeclaracaoImportacao(QStringList& l, long long idNota, long long idItem);
    // The addition parts of one declaration, from the additions of the note's declarations.
    void gerarTX2AdicoesDI(QStringList& l, platform::db::DataSet& adicoes, long long idDeclaracao);
    void gerarTX2CreditoPresumido(QStringList& l, long long idNota, long long idItem, long long codigoEmpresa);
    // The item's export keys (the first row plain, the others as "detExport" parts with their
    // "ExportInd") and its fuel-origin parts "LA18".
    void gerarTX2ExportacaoItem(QStringList& l, long long idNota, long long idItem);
    void gerarTX2OrigemCombustivel(QStringList& l, long long idNota, long long idItem);
    // The payment parts (YA) and the intermediary's (YB). A payment form 16 to 19 before
    // technical note 2020.006 is in force writes its red line, puts the note back in typing and
    // aborts silently.
    void incluirParteFormaPagamento(QStringList& l, long long idNota);
    static QString retornarCNPJIntermediadorNota(long long idNota);
    static QString retornarPerfilIntermediador(long long idNota);
    // The names the server panel's assembly knows these groups by.
    void incluirPagamentosNFe(QStringList& l, long long idNota) { incluirParteFormaPagamento(l, idNota); }
    static QString retornaCnpjIntermediadorNFe(long long idNota) { return retornarCNPJIntermediadorNota(idNota); }
    static QString retornaPerfilIntermediadorNFe(long long idNota) { return retornarPerfilIntermediador(idNota); }
    void incluirAutorizadosXML(QStringList& l, long long idNota) { incluirParteAutXML(l, idNota); }
    // The item's own export keys; its indirect exports, each a "detExport" with the item's
    // drawback act (or that act alone); its fuel origin. The three together are what
    // gerarTX2ExportacaoItem and gerarTX2OrigemCombustivel write.
    void incluirExportacaoItem(QStringList& l, long long idNota, long long idItem);
    void incluirExportacaoIndireta(QStringList& l, long long idNota, long long idItem);
    void incluirOrigemCombustivel(QStringList& l, long long idNota, long long idItem) { gerarTX2OrigemCombustivel(l, idNota, idItem); }
    // The date from which a technical note is in force for the company, model ("55" when empty)
    // and environment letter; an invalid date when it is not registered.
    static QDateTime retornaVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente,
                                                const QString& versao, long long codigoEmpresa);
    void adicionarEmailTX2NFe(QStringList& l, long long idNota);
    void adicionarEmailTX2NFSe(TNFe& nfse);

    // The recipient's and the carrier's 'FA' addresses, each joined with "," (empty when none),
    // and the note's number.
    struct Emails {
        QString destinatario, transportadora, numero;
    };
    Emails carregarEmailsNota(long long idNota);

    // "P" or "H": the first letter of the environment label, "P" when it is empty.
    QString ambiente() const;

private:
    void log(const QString& texto);
    // Writes the rows of one dataset as parts of the name (all rows; only the first when umaLinha).
    void partes(QStringList& l, platform::db::DataSet& ds, const QString& parte);

    QString rotuloAmbiente_;
    TPainelEDoc* log_ = nullptr;
    QString modeloDoc_;
    void carregaGruposItens(long long idNota, long long codigoEmpresa, bool credPresumido);
    long long gruposNota_ = -1;
    QHash<long long, QStringList> diPorItem_, credPorItem_, exportPorItem_, combPorItem_, exportIndPorItem_;
};

}  // namespace edoc
