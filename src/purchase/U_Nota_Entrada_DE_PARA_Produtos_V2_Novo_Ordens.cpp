// The purchase orders the imported document delivers: the order lookup, the memo's emptying and
// whether the listed orders are direct ones.
#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;

// The handlers of the sections around the item mapping, on the controls the screen made.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ligaSecoes() {
    B_OrdemCompra->OnClick = [this](QObject* s) { B_OrdemCompraClick(s); };
    B_LimpaOC->OnClick = [this](QObject* s) { B_LimpaOCClick(s); };
    sbInserirTitulo->OnClick = [this](QObject* s) { sbInserirTituloClick(s); };
    sbExcluirTitulo->OnClick = [this](QObject* s) { sbExcluirTituloClick(s); };
    // The titles grid's pop-up: add and delete; the report's "new" is not offered.
    Modifica1->setVisible(false);
    Novo1->setVisible(false);
    Adiciona1->OnClick = [this](QObject* s) { Adiciona1Click(s); };
    Exclui1->OnClick = [this](QObject* s) { Exclui1Click(s); };
    AttachPopupMenu(cxGridTitulos, PopupMenu2);

    BIncluirDistribuicao->OnClick = [this](QObject* s) { BIncluirDistribuicaoClick(s); };
    BExcluirDistribuicao->OnClick = [this](QObject* s) { BExcluirDistribuicaoClick(s); };
    // The handlers go in before the loop below opens the tables, since an open that ran earlier
    // would miss its AfterOpen.
    RxMDistribuicaoCusto->AfterOpen = [this](DataSet& d) { RxMDistribuicaoCustoAfterOpen(d); };
    RxMDistribuicaoCusto->BeforePost = [this](DataSet& d) { RxMDistribuicaoCustoBeforePost(d); };
    RxMDistribuicaoCusto->OnFilterRecord = [this](DataSet& d) { return RxMDistribuicaoCustoFilterRecord(d); };
    RxMDistribuicaoCustoAux->OnFilterRecord = [this](DataSet& d) { return RxMDistribuicaoCustoAuxFilterRecord(d); };
    RxMDistribuicaoCustoAux->AfterOpen = [this](DataSet& d) {
        // The hook sits on a field rather than on the table, so it is put in place from AfterOpen,
        // when the fields can be looked up, and again on each later open.
        d.FieldByName(QStringLiteral("CodigoObjetoCusto")).OnChange = [this](platform::db::Field& f) { RxMDistribuicaoCustoCodigoObjetoCustoChange(f); };
    };
    // Closing first makes Open a real opening even for a table that was already open, so both
    // AfterOpen handlers run once here.
    for (platform::db::MemTable* t : {RxMDistribuicaoCusto, RxMDistribuicaoCustoAux}) {
        t->Close();
        t->Open();
    }
    RxMemoryData->AfterScroll = [this](DataSet& d) { RxMemoryDataAfterScroll(d); };

    btnPreview->OnClick = [this](QObject* s) { btnPreviewClick(s); };
    btnVisualizaRegrasImpostos->OnClick = [this](QObject* s) { btnVisualizaRegrasImpostosClick(s); };
    // B_NovoClick dereferences the query and the report built here, so this has to run before that
    // button can be used.
    criaDivergencia();
}

// Returns the chosen order's key, or an empty text both when there is no search form and when
// nothing was chosen; the caller treats the two alike.
QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::pesquisaOrdemCompra() {
    auto* pesquisa = velmo::F_PesquisaGlobal.get();
    if (!pesquisa) return {};
    pesquisa->resize(750, pesquisa->height());
    // The order's key ("year/number"), which the save links and updates; the clerk's document
    // number is only shown.
    const QVariant escolhida = velmo::PesquisaParametros1(Q_PesquisaOrdemCompraV2_SQL,
                                                          {{"FORNECEDOR", CNPJEmitente},
                                                           {"CODIGO_EMPRESA", CodigoEmpresa},
                                                           {"DATA_EMISSAO", edt_Data->Date().isValid() ? QVariant(edt_Data->Date()) : QVariant()}},
                                                          1);
    return escolhida.isNull() ? QString() : escolhida.toString().trimmed();
}

// The chosen key becomes the memo's new last line. Blank lines at the end are dropped first:
// "2023/15" followed by an empty line, plus "2023/18", gives two lines and no gap. The grid is
// refreshed after the memo holds the new order.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_OrdemCompraClick(QObject*) {
    const QString escolhida = pesquisaOrdemCompra();
    if (escolhida.isEmpty()) return;
    QStringList linhas = Memo_OrdemCompra->Lines();
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty()) linhas.removeLast();
    linhas << escolhida;
    Memo_OrdemCompra->SetText(linhas.join(u'\n'));
    atualizaProdutosGrade();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick(QObject*) { Memo_OrdemCompra->SetText(QString()); }

// Gives 1 when the deciding order is direct, else 0. The query picks the first listed order that
// exists: for "2024/9", "2024/12" with 2024/9 not registered, the flag of 2024/12 decides, so the
// sequence of the list matters.
int OrdemCompraDireta(const QStringList& ordens, const std::function<QVariant(const char*, const platform::db::Params&)>& leitor) {
    if (ordens.isEmpty()) return 0;
    const platform::db::Params valores{{"ORDENS", platform::db::ArrayText(ordens)}};
    // An empty leitor means the query runs directly; a caller that passes one decides how the
    // value is read.
    const QVariant direta = leitor ? leitor(Q_OrdemCompraDireta_SQL, valores) : platform::db::Sql(Q_OrdemCompraDireta_SQL, valores).Value();
    // A null value converts to 0, so orders that are not found count as not direct.
    return direta.toInt() == 1 ? 1 : 0;
}

// Keeps the answer in ordemCompraDireta, reading through the form's consultaValor. The field is a
// snapshot: a later change of the memo shows in it after the next call.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::verificaOrdemCompraDireta() {
    // Read once per pass over the rows: the orders do not change under it.
    ordemCompraDireta =
        OrdemCompraDireta(ordensDoMemo(), [this](const char* sql, const platform::db::Params& valores) { return consultaValor(sql, valores); });
}

}  // namespace purchase
