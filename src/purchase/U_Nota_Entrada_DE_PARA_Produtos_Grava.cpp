// The first-generation import's save: the shared save with this layout's checks, its cost split
// straight from the orders and the tax lines made by the database from the stored items.
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_Grava_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

namespace {

Field& C(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }
QString T(const char* s) { return QString::fromUtf8(s); }

const char kInformacao[] = "Informação";

}  // namespace

// Each PARA value over all rows, one after the other.
void TF_Nota_Entrada_DE_PARA_Produtos::conferePara() {
    auto& d = *RxMemoryData;
    platform::db::ControlsOff quieto(d, platform::db::ControlsOff::KeepRecord);
    static const struct {
        const char *campo, *texto, *titulo;
    } exigidos[] = {
        {"ProdutoPara", "Existe campo Para do produto que deve ser informado.", "informação"},
        {"CfopPara", "Existe campo Para do CFOP que deve ser informado.", kInformacao},
        {"IcmsPara", "Existe campo Para do ICMS que deve ser informado.", kInformacao},
        {"IpiPara", "Existe campo Para do IPI que deve ser informado.", kInformacao},
        {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado.", kInformacao},
    };
    for (const auto& e : exigidos)
        for (d.First(); !d.Eof(); d.Next())
            if (C(d, e.campo).AsString().trimmed().isEmpty()) RecusaCaixa(T(e.texto), T(e.titulo), MB_OK | MB_ICONINFORMATION);
}

// The titles pay the items' value before discount, to the cent.
void TF_Nota_Entrada_DE_PARA_Produtos::confereTitulos() {
    auto& t = *RxMTitulos;
    if (t.IsEmpty()) return;
    Decimal itens, titulos;
    auto& d = *RxMemoryData;
    {
        platform::db::ControlsOff quieto(d, platform::db::ControlsOff::KeepRecord);
        for (d.First(); !d.Eof(); d.Next()) itens += C(d, "ProdutoValor").AsDecimal();
    }
    platform::db::ControlsOff quietoTitulos(t, platform::db::ControlsOff::KeepRecord);
    for (t.First(); !t.Eof(); t.Next()) titulos += C(t, "Valor").AsDecimal();
    if (itens != titulos) RecusaCaixa(T("Valor dos Títulos não confere com os itens da nota."), T(kInformacao), MB_OK | MB_ICONINFORMATION);
}

// The note's tax lines, from its stored items, once they are all written.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaItens(qint64 nota, std::vector<ItemGravacao>& agrupados) {
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaItens(nota, agrupados);
    etapaGravacao_ = T("a tributação dos itens");
    Sql(Q_GeraTributacaoItem_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}}).Exec();
}

// Each direct-application item's cost over the memo's orders, by their share of the material;
// the cents each share's rounding leaves go to the item's last part, so the parts add up to it.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaObjetosCusto(qint64 nota) {
    const QStringList ordens = ordensDoMemo();
    if (ordens.isEmpty()) return;
    QStringList materiais, almoxarifados, objetos, contas, valores;
    auto& a = *RxMemoryDataAux;
    platform::db::ControlsOff quieto(a);
    for (a.First(); !a.Eof(); a.Next()) {
        if (C(a, "AplicacaoDireta").AsInteger() != 1) continue;
        const QString material = C(a, "ProdutoPara").AsString();
        const QString almoxarifado = C(a, "CodigoAlmoxarifado").IsNull() ? QString() : C(a, "CodigoAlmoxarifado").AsDecimal().toString();
        const Decimal valor = C(a, "ProdutoValor").AsDecimal(), desconto = C(a, "DescontoItem").AsDecimal(),
                      despesas = C(a, "DespesasAcessorias").AsDecimal(), frete = C(a, "ValorFrete").AsDecimal();
        Sql consulta(Q_RateioOrdemCompra_SQL, {{"ORDENS", platform::db::ArrayText(ordens)}, {"MATERIAL", material}});
        Decimal distribuido;
        const qsizetype inicio = valores.size();
        for (Query& q = consulta.Open(); !q.Eof(); q.Next()) {
            const Decimal rateio = q.FieldByName(QStringLiteral("RATEIO")).AsDecimal();
            auto parte = [&rateio](const Decimal& v) { return (rateio * v).roundHalfEven(2); };
            const Decimal v = parte(valor) - parte(desconto) + parte(despesas) + parte(frete);
            distribuido += v;
            materiais << material;
            almoxarifados << almoxarifado;
            const qint64 objeto = q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsInteger();
            objetos << (objeto > 0 ? QString::number(objeto) : QString());
            const Field& empenho = q.FieldByName(QStringLiteral("CODIGO_EMPENHO"));
            contas << (empenho.IsNull() ? QStringLiteral("0") : empenho.AsDecimal().toString());
            valores << v.toString();
        }
        if (valores.size() > inicio)
            valores.last() = (Decimal::fromVariant(valores.last()) + valor - desconto + despesas + frete - distribuido).toString();
    }
    if (valores.isEmpty()) return;
    Sql(Q_InsereDistribuicaoCusto_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                        {"MATERIAIS", platform::db::ArrayText(materiais)},
                                        {"ALMOXARIFADOS", platform::db::ArrayText(almoxarifados)},
                                        {"OBJETOS", platform::db::ArrayText(objetos)},
                                        {"CONTAS", platform::db::ArrayText(contas)},
                                        {"VALORES", platform::db::ArrayText(valores)}})
        .Exec();
}

// After the commit: the clerk told, reminded of the direct items' distribution, the dialog's key
// cleared for the next document, the screen closed.
void TF_Nota_Entrada_DE_PARA_Produtos::abreNotaGerada(qint64) {
    MessageBox(T("Dados Importados com sucesso."), T(kInformacao), MB_OK | MB_ICONINFORMATION);
    bool aplicacaoDireta = false;
    {
        auto& d = *RxMemoryData;
        platform::db::ControlsOff quieto(d, platform::db::ControlsOff::KeepRecord);
        for (d.First(); !d.Eof() && !aplicacaoDireta; d.Next()) aplicacaoDireta = C(d, "AplicacaoDireta").AsInteger() == 1;
    }
    if (aplicacaoDireta)
        MessageBox(T("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada deverá ser informado a "
                     "distribuição de custos do item."),
                   T("Importação XML"), MB_OK | MB_ICONINFORMATION);
    if (limpaChaveDialogo_) limpaChaveDialogo_();
    Close();
}

}  // namespace purchase
