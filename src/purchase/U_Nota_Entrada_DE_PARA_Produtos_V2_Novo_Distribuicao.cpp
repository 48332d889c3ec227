// The cost distribution of direct-application items: the lines of the current item's material,
// added, deleted and typed by the clerk, each account and cost object checked as it is written.
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Sql;

namespace {

// Keeps the cost lines on screen tied to the material of the item under the cursor, and turns the
// codes written to them into descriptions. Moving between items sets the filter and shows or hides
// the group. The buttons add or delete a line or write a looked-up code, and the field handlers
// attached at opening then read the description or refuse the code. The flag distribuindo_
// silences these handlers and the check before posting while the split from the orders writes its
// own lines.
Field& Campo(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// Materials are compared as the numbers they are; a code that is no number, as its text.
bool MesmoMaterial(const QString& a, const QString& b) {
    bool na = false, nb = false;
    const qint64 x = a.trimmed().toLongLong(&na), y = b.trimmed().toLongLong(&nb);
    // Leading zeros do not count: "007" and "7" both read as 7 and match. If only one side is a
    // number, the texts are compared.
    if (na && nb) return x == y;
    return a.trimmed() == b.trimmed();
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoAfterOpen(DataSet& d) {
    Campo(d, "Valor").DisplayFormat = QStringLiteral(",0.00");
    Campo(d, "CodigoContaContabil").OnChange = [this](Field& f) { RxMDistribuicaoCustoCodigoContaContabilChange(f); };
    Campo(d, "CodigoObjetoCusto").OnChange = [this](Field& f) { RxMDistribuicaoCustoCodigoObjetoCustoChange(f); };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataAfterScroll(DataSet& d) {
    if (d.IsEmpty()) {
        GBDistribuicao->setVisible(false);
        return;
    }
    if (Campo(d, "AplicacaoDireta").AsInteger() == 1) {
        const QString material = Campo(d, "ProdutoPara").AsString();
        // A quote inside the code is doubled, so the filter keeps one well-formed literal.
        RxMDistribuicaoCusto->SetFilter(QStringLiteral("ProdutoPara = '%1'").arg(QString(material).replace(u'\'', QStringLiteral("''"))));
        RxMDistribuicaoCusto->SetFiltered(true);
        GBDistribuicao->setVisible(true);
    } else {
        GBDistribuicao->setVisible(false);
    }
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoFilterRecord(DataSet& d) {
    return MesmoMaterial(Campo(d, "ProdutoPara").AsString(), Campo(*RxMemoryData, "ProdutoPara").AsString());
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoAuxFilterRecord(DataSet& d) {
    // Compares with CodigoProdutoAux, so this filter does not depend on the row the grid stands
    // on.
    return MesmoMaterial(Campo(d, "ProdutoPara").AsString(), CodigoProdutoAux);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BIncluirDistribuicaoClick(QObject*) {
    auto& d = *RxMemoryData;
    if (d.IsEmpty()) return;
    auto& c = *RxMDistribuicaoCusto;
    // A line still being edited is posted first and so passes the value check before a new one
    // begins.
    if (c.Editing()) c.Post();
    c.Append();
    Campo(c, "Valor").SetValue(0);
    Campo(c, "id_item").SetValue(Campo(d, "id_item").Value());
    // The new line takes the item's material, which keeps it inside the current filter.
    Campo(c, "ProdutoPara").SetValue(Campo(d, "ProdutoPara").Value());
    Campo(c, "CodigoAlmoxarifado").SetValue(Campo(d, "CodigoAlmoxarifado").Value());
    // A zero value passes BeforePost here because the line has no account yet.
    c.Post();
    SetActiveControl(cxGridDistribuicao);
    cxGridDistribuicao->SetSelectedColumn(cxGridDistribuicao->ColumnIndex(QStringLiteral("CodigoContaContabil")));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BExcluirDistribuicaoClick(QObject*) {
    auto& c = *RxMDistribuicaoCusto;
    // Cancelling, not posting, spares an unfinished line the value check.
    if (c.Editing()) c.Cancel();
    if (!c.IsEmpty()) c.Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid5DBCodigoContaContabilPropertiesButtonClick(QObject*) {
    auto& c = *RxMDistribuicaoCusto;
    if (c.IsEmpty()) return;
    const QString conta = pesquisaGrade(8);
    if (conta.isEmpty()) return;
    // The line is left in edit, since posting an account before its value is typed would be
    // refused.
    if (!c.Editing()) c.Edit();
    Campo(c, "CodigoContaContabil").SetAsString(conta);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid5DBCodObjetoCustoPropertiesButtonClick(QObject*) {
    auto& c = *RxMDistribuicaoCusto;
    if (c.IsEmpty()) return;
    // This lookup reads the account of the current line, so the account chosen there affects what
    // it offers.
    const QString objeto = pesquisaGrade(9);
    if (objeto.isEmpty()) return;
    if (!c.Editing()) c.Edit();
    Campo(c, "CodigoObjetoCusto").SetValue(objeto);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoCodigoContaContabilChange(Field& f) {
    // The split from the orders names its lines itself.
    if (f.IsNull() || distribuindo_) return;
    const QVariant descricao =
        Sql(Q_ContaContabilDistribuicao_SQL, {{"CONTA", f.AsInteger()}, {"CODIGO_EMPRESA", CodigoEmpresa}}).Value();
    if (descricao.isNull()) {
        RecusaCaixa(nNF + QStringLiteral(" - Conta Contábil não existe!"), QStringLiteral("Distribuição de Custo"), MB_OK | MB_ICONINFORMATION);
    }
    Campo(*f.Owner(), "ContaContabil").SetValue(descricao);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange(Field& f) {
    // Blank text counts as no code and is not looked up.
    if (f.IsNull() || f.AsString().trimmed().isEmpty() || distribuindo_) return;
    bool numero = false;
    const qint64 codigo = f.AsString().trimmed().toLongLong(&numero);
    // A code that is no number names no cost object.
    const QVariant descricao = numero ? Sql(Q_ObjetoCustoDistribuicao_SQL, {{"CODIGO", codigo}}).Value() : QVariant();
    if (descricao.isNull()) {
        RecusaCaixa(nNF + QStringLiteral(" - Objeto de Custo não existe!"), QStringLiteral("Distribuição de Custo"), MB_OK | MB_ICONINFORMATION);
    }
    Campo(*f.Owner(), "ObjetoCusto").SetValue(descricao);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoBeforePost(DataSet& d) {
    if (distribuindo_) return;
    // The value is required only once an account is given: account 10 with 0.00 is refused, no
    // account with 0.00 is accepted.
    if (Campo(d, "Valor").AsDecimal().isZero() && Campo(d, "CodigoContaContabil").AsInteger() > 0) {
        Recusa(QStringLiteral("É necessário informar o Valor! "), MsgDlgType::mtError);
    }
}

}  // namespace purchase
