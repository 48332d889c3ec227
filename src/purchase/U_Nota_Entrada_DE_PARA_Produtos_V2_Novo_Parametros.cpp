// What the import learns and shows besides the mapping: the CT-e parameters of an item, the
// average unit costs of the note just saved, the report of the day's import divergences, the
// supplier's DANFE and the entry-tax rules of an item.
#include <QPointer>
#include <QRegularExpression>
#include <QFile>
#include <QUrl>

#include "edoc/U_eDocServidor.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/net/Net.h"
#include "platform/os/Folders.h"
#include "platform/print/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

namespace purchase {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

// ---- CT-e parameters.

void GravaParametrosCte(qint64 categoria, const QString& descricao, const platform::db::Params& itemInserido) {
    // Each save asks again: a description learned earlier in this run (or in this very save)
    // is found, a new one is learned.
    Sql existente(Q_BuscaParametroImport_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"DESCRICAO", descricao}});
    // The first parameters learned for a description stay; a later save does not overwrite them.
    // The lookup compares in capitals and the insert stores capitals, so "Frete Peso" and "FRETE
    // PESO" are one entry.
    if (!existente.Open().Eof()) return;
    // Reads a value from the parameters of the item's insert by name; a name that is not among
    // them gives a null value instead of an error.
    auto valor = [&itemInserido](const char* nome) {
        const platform::db::Param* p = itemInserido.find(QString::fromLatin1(nome));
        return p ? p->value() : QVariant();
    };
    // The names on the right are those of the item's insert and differ from the parameter's own.
    // PIS and COFINS share one situation, taken from the PIS one, but keep separate rates.
    Sql(Q_InsereParametroCte_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                                   {"DESCRICAO", descricao},
                                   {"CODIGO_MATERIAL", valor("CODIGO_MATERIAL")},
                                   {"UNIDADE_MEDIDA", valor("CODIGO_UNIDADE_MEDIDA")},
                                   {"CST_ICMS", valor("CODIGO_SITUACAO_TRIBUTARIA")},
                                   {"ALIQUOTA_ICMS", valor("ALIQUOTA_ICMS_NFE")},
                                   {"CST_IPI", valor("SITUACAO_TRIBUTARIA_IPI")},
                                   {"ALIQUOTA_IPI", valor("ALIQUOTA_IPI_NFE")},
                                   {"CST_PIS_COFINS", valor("SITUACAO_TRIBUTARIA_PIS")},
                                   {"ALIQUOTA_PIS", valor("ALIQUOTA_PIS")},
                                   {"ALIQUOTA_COFINS", valor("ALIQUOTA_COFINS")}})
        .Exec();
}

// The description comes from the current row of RxMemoryData, so the cursor must still be on the
// row that itemInserido was built from; otherwise one item's values would be learned under
// another's description.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaParametrosCte(const platform::db::Params& itemInserido) {
    GravaParametrosCte(FSeqCategoriaEntrada.toLongLong(), RxMemoryData->FieldByName(QStringLiteral("ProdutoDescricao")).AsString(),
                       itemInserido);
}

// ---- Average unit costs.

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaDadosCustoMedioUnitario(qint64 SQ_NotaEntrada) {
    // With the flag off the costs are left as they are.
    if (!geraCustoMedio) return;
    // From the rows the save just wrote: the item screen's checks are for a clerk's edit, and
    // refuse what an import may carry (a CT-e's credited freight, for one).
    item::AtualizaCustoMedioItensNota(SQ_NotaEntrada);
}

// ---- The divergence report.

namespace {

// The report's layout, kept as data of the report engine.
const char kDivergenciaDefinicao[] = R"({
 "larguraPapelMm": 210, "alturaPapelMm": 297, "paisagem": false, "margemMm": 10,
 "bandas": [
  {"tipo": "CabecalhoPagina", "nome": "ppHeaderBand1", "altura": 96, "elementos": [
   {"tipo": "Imagem", "nome": "ppImage1", "left": 0, "top": 0, "width": 120, "height": 50},
   {"tipo": "Rotulo", "nome": "ppLabel1", "left": 126, "top": 6, "width": 592, "height": 20, "negrito": true, "tamanhoFonte": 11,
    "alinhamento": 4, "texto": "RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA"},
   {"tipo": "Rotulo", "nome": "ppLabel3", "left": 126, "top": 34, "width": 60, "negrito": true, "tamanhoFonte": 9, "texto": "Empresa:"},
   {"tipo": "Campo", "nome": "ppDBText1", "left": 188, "top": 34, "width": 530, "tamanhoFonte": 9, "campo": "RAZAO_SOCIAL"},
   {"tipo": "Rotulo", "nome": "ppLabel4", "left": 0, "top": 72, "width": 100, "negrito": true, "tamanhoFonte": 8, "texto": "Data Importação"},
   {"tipo": "Rotulo", "nome": "ppLabel5", "left": 100, "top": 72, "width": 90, "negrito": true, "tamanhoFonte": 8, "texto": "Usuário"},
   {"tipo": "Rotulo", "nome": "ppLabel6", "left": 190, "top": 72, "width": 90, "negrito": true, "tamanhoFonte": 8, "texto": "Cód. Divergencia"},
   {"tipo": "Rotulo", "nome": "ppLabel7", "left": 280, "top": 72, "width": 200, "negrito": true, "tamanhoFonte": 8,
    "texto": "Descrição Divergencia"},
   {"tipo": "Rotulo", "nome": "ppLabel8", "left": 480, "top": 72, "width": 238, "negrito": true, "tamanhoFonte": 8, "texto": "Chave NFe"},
   {"tipo": "Linha", "nome": "ppLine1", "left": 0, "top": 92, "width": 718, "height": 1}]},
  {"tipo": "Detalhe", "nome": "ppDetailBand1", "altura": 18, "elementos": [
   {"tipo": "Campo", "nome": "ppDBText2", "left": 0, "top": 2, "width": 100, "tamanhoFonte": 8, "campo": "DATA_IMPORTACAO",
    "formato": "dd/mm/yyyy"},
   {"tipo": "Campo", "nome": "ppDBText3", "left": 100, "top": 2, "width": 90, "tamanhoFonte": 8, "campo": "USUARIO_IMPORTACAO"},
   {"tipo": "Campo", "nome": "ppDBText4", "left": 190, "top": 2, "width": 90, "tamanhoFonte": 8, "campo": "CODIGO_RETORNO_SEFAZ"},
   {"tipo": "Campo", "nome": "ppDBText5", "left": 280, "top": 2, "width": 200, "tamanhoFonte": 8, "campo": "DESCRICAO_SEFAZ"},
   {"tipo": "Campo", "nome": "ppDBText6", "left": 480, "top": 2, "width": 238, "tamanhoFonte": 8, "campo": "CHAVE_NFE"}]},
  {"tipo": "RodapePagina", "nome": "ppFooterBand1", "altura": 26, "elementos": [
   {"tipo": "Linha", "nome": "ppLine2", "left": 0, "top": 2, "width": 718, "height": 1},
   {"tipo": "Rotulo", "nome": "ppLabel9", "left": 0, "top": 6, "width": 200, "tamanhoFonte": 8, "texto": "Sistemas Corporativos - VELMO"},
   {"tipo": "Rotulo", "nome": "ppLabel2", "left": 200, "top": 6, "width": 190, "tamanhoFonte": 8, "texto": "Usuário:"},
   {"tipo": "DataHora", "nome": "ppSystemVariable1", "left": 390, "top": 6, "width": 190, "tamanhoFonte": 8, "texto": "Emissão: ",
    "formato": "dd/mm/yyyy hh:nn:ss"},
   {"tipo": "PaginaDeTotal", "nome": "ppSystemVariable2", "left": 580, "top": 6, "width": 138, "tamanhoFonte": 8, "alinhamento": 2,
    "texto": "Página "}]}
 ]
})";

}  // namespace

// Builds the query and the report and ties them together; dados is an output that the caller keeps
// to set the parameters. The query is returned closed, and BeforePrint is left for the caller to
// set.
platform::print::Relatorio* CriaRelatorioDivergencia(QObject* dono, platform::db::Query*& dados) {
    dados = new Query(dono);
    dados->setObjectName(QStringLiteral("Q_Divergencia"));
    dados->SetSql(QString::fromUtf8(Q_Divergencia_SQL));
    auto* r = new platform::print::Relatorio(dono);
    r->setObjectName(QStringLiteral("ppRDivergencia"));
    // PreparaRelatorioDivergencia finds ppHeaderBand1, ppImage1, ppFooterBand1 and ppLabel2 by
    // these names, so renaming one in the layout means changing it there too.
    r->CarregarDefinicao(QString::fromUtf8(kDivergenciaDefinicao));
    // Each "campo" of the layout names a column of this query, such as CHAVE_NFE, so a column
    // renamed in the SQL must be renamed in the layout as well.
    r->DataSet = dados;
    r->Titulo = QStringLiteral("Divergências da importação do XML");
    r->Dispositivo = QStringLiteral("PDFFile");
    return r;
}

// Closes the query, binds company and day, and reopens it before the preview, so each call shows
// the rows as they are now and not those of an earlier one.
void MostraDivergenciasDoDia(Form* dono, platform::db::Query& dados, platform::print::Relatorio& relatorio, qint64 codigoEmpresa) {
    dados.Close();
    dados.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigoEmpresa);
    // The query compares the date with equality, so the time has to be cut off: at 14:35 the value
    // bound is the same day at 00:00.
    dados.ParamByName(QStringLiteral("DATA_IMPORTACAO")).setValue(QDateTime(rtl::Now().date(), QTime(0, 0)));
    dados.Open();
    // The pointer turns null if the form is destroyed while it is shown, so the scope exit below
    // frees it just when it still exists. That also holds when Execute throws.
    QPointer<velmo::TF_Preview> preview(Form::Create<velmo::TF_Preview>(dono));
    rtl::ScopeExit libera{[&preview] {
        if (preview) preview->Free();
    }};
    preview->Execute(relatorio);
}

// Fills in what the layout cannot hold, the logo and the user. The flag belongs to the caller and
// outlives the call, so a second print reuses the image already in the element.
void PreparaRelatorioDivergencia(platform::print::Relatorio& relatorio, bool& logoCarregado) {
    platform::print::ElementoRelatorio* logo = relatorio.banda(QStringLiteral("ppHeaderBand1"))->elemento(QStringLiteral("ppImage1"));
    // The logo is read once per screen; a missing or broken one leaves the place empty.
    if (logo && logo->visivel && !logoCarregado) {
        // Set before the read, so a logo that fails to load is not tried again at each print.
        logoCarregado = true;
        logo->imagem = velmo::RetornaLogotipo();
    }
    // The whole text is replaced, label included, so repeated prints do not append the name twice.
    // Unlike the logo, the footer band and its label are used without a null check and must exist
    // in the layout.
    relatorio.banda(QStringLiteral("ppFooterBand1"))->elemento(QStringLiteral("ppLabel2"))->texto =
        QStringLiteral("Usuário: ") + velmo::RetornaUsuario();
}

// Fills both members, Q_Divergencia through the reference parameter, and then hooks the
// preparation to run before printing.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::criaDivergencia() {
    ppRDivergencia = CriaRelatorioDivergencia(this, Q_Divergencia);
    ppRDivergencia->BeforePrint = [this](platform::print::Relatorio&) { ppRDivergenciaBeforePrint(); };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_NovoClick(QObject*) {
    MostraDivergenciasDoDia(this, *Q_Divergencia, *ppRDivergencia, CodigoEmpresa);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ppRDivergenciaBeforePrint() { PreparaRelatorioDivergencia(*ppRDivergencia, logoCarregado_); }

// ---- DANFE.

void AbreDanfeFornecedor(qint64 codigoEmpresa, const QString& chave) {
    // Only a key of 44 digits goes into the request and the file's name.
    static const QRegularExpression chaveValida(QStringLiteral("^[0-9]{44}$"));
    // The check comes before any contact with the server. The message quotes at most 60 characters
    // of the refused key.
    if (!chaveValida.match(chave).hasMatch())
        throw rtl::Exception(QStringLiteral("A chave de acesso \"%1\" não tem 44 dígitos: o DANFE não pode ser pedido.").arg(chave.left(60)));
    edoc::TClienteServidorEdoc servidor;
    // carregar reports failure by returning a text; an empty one means the server's settings were
    // loaded.
    if (const QString erro = servidor.carregar(codigoEmpresa, QVariant()); !erro.isEmpty()) throw rtl::Exception(erro);
    // The answer expected here is the address of the PDF, not the PDF itself; the download is a
    // second request further down.
    const QString resposta =
        servidor.get(QStringLiteral("/VoruzizEROVad/nfe/imprime?ChaveNota=") + chave + QStringLiteral("&Url=1")).trimmed();
    // Runs before the answer is read as an address, so an error the server reports is not mistaken
    // for a bad address.
    servidor.validaException(resposta);
    const QUrl endereco(resposta, QUrl::StrictMode);
    const QString esquema = endereco.scheme().toLower();
    // Plain text, a "file:" address or one without a host is refused here, before any download.
    // The message quotes up to 200 characters of the answer.
    if (resposta.isEmpty() || !endereco.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) ||
        endereco.host().isEmpty())
        throw rtl::Exception(QStringLiteral("O servidor de documentos não informou o endereço do DANFE do documento %1: \"%2\".")
                                 .arg(chave, resposta.left(200)));
    QByteArray pdf;
    // An address on the document server itself is fetched through the same servidor object.
    if (servidor.enderecoDoServidor(resposta)) {
        pdf = servidor.getBytes(resposta);
    } else {
        // Another host gets no login of the document server.
        platform::net::HttpRequest pedido;
        pedido.url = resposta;
        platform::net::HttpResponse r;
        try {
            r = platform::net::send(pedido);
        } catch (const platform::net::NetError& e) {
            // Rethrown as rtl::Exception, the type btnPreviewClick catches, so a network failure
            // reaches the clerk as a message naming the document.
            throw rtl::Exception(QStringLiteral("Não foi possível baixar o DANFE do documento %1: %2").arg(chave, e.message()));
        }
        if (r.status >= 400)
            throw rtl::Exception(QStringLiteral("Não foi possível baixar o DANFE do documento %1: HTTP %2.").arg(chave).arg(r.status));
        pdf = r.body;
    }
    // Checks the content of both download paths: an HTML page delivered with status 200 passes the
    // status test but does not start with the PDF signature.
    if (!pdf.startsWith("%PDF-"))
        throw rtl::Exception(QStringLiteral("O servidor de documentos não entregou um PDF para o DANFE do documento %1.").arg(chave));
    QString pasta;
    try {
        pasta = platform::os::privateTempFolder();
    } catch (const std::exception&) {
        throw rtl::Exception(QStringLiteral("Não foi possível gravar o DANFE do documento %1: pasta temporária indisponível.").arg(chave));
    }
    // Folder and name are joined without a separator, so pasta has to end in one. The name depends
    // on the key alone, so asking for the same document again overwrites its file.
    const QString arquivo = pasta + chave + QStringLiteral(".pdf");
    QFile f(arquivo);
    // The steps stop at the first failure. The byte count catches a short write, and flush pushes
    // out buffered data so that a full disk shows here and not unnoticed at close.
    const bool gravado = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(pdf) == pdf.size() && f.flush();
    // Closed before the file is removed or opened by a viewer, as Windows can refuse either while
    // this handle is open.
    f.close();
    if (!gravado) {
        // Half a file is no DANFE.
        QFile::remove(arquivo);
        throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
    }
    if (!velmo::AbreArquivo(arquivo)) throw rtl::Exception(QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(arquivo));
}

// Failures of the whole request, from an invalid key to a viewer that does not open, arrive as
// rtl::Exception and are shown as one error message.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::btnPreviewClick(QObject*) {
    try {
        AbreDanfeFornecedor(CodigoEmpresa, nChaveAcesso.trimmed());
    } catch (const rtl::Exception& e) {
        Recusa(e.message(), MsgDlgType::mtError);
    }
}

// ---- The entry-tax rules of an item.

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::btnVisualizaRegrasImpostosClick(QObject*) {
    // The cast gives null when regrasImposto_ is unset or of another class; the button then does
    // nothing, as it does with an empty grid.
    auto* regras = qobject_cast<taxrules::TF_Nota_Entrada_Detalhe_Item_RegrasImposto*>(regrasImposto_);
    if (!regras || RxMemoryData->IsEmpty()) return;
    // Reads from the current row of RxMemoryData, so the rules shown are those of the item
    // selected in the grid. ChamaTela takes them in the order ICMS, IPI, PIS/COFINS.
    auto id = [this](const char* campo) { return RxMemoryData->FieldByName(QString::fromLatin1(campo)).AsInteger(); };
    regras->ChamaTela(id("id_parametro_imp_ent_ICMS"), id("id_parametro_imp_ent_IPI"), id("id_parametro_imp_ent_PISCOFINS"));
}

}  // namespace purchase
