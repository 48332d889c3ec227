// The second-generation import screen's mapping pass as the clerk starts it, by leaving the entry
// category: the supplier's codes find their materials (exactly as the document writes them), a
// row takes its material's name, units, factor and location, and the document's purchase orders
// join the typed ones in the order memo. Demo category 4210 holds the learned rows: supplier
// 9471's "AB-1020" is material 4210 (KG, boxes "CX" of 12, location 2501).
#include <gtest/gtest.h>

#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "purchase/ImportacaoXmlV2.h"

using namespace platform::ui;
using namespace importacaov2;
using platform::db::Sql;

namespace {

struct LinhaMaterialV2 {
    std::string de, para, descricao, unidadeMaterial, unidadeEstoque, fator, convertida, almoxarifado, cfopPara;
    bool operator==(const LinhaMaterialV2&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const LinhaMaterialV2& m) {
        for (const std::string* c : {&m.de, &m.para, &m.descricao, &m.unidadeMaterial, &m.unidadeEstoque, &m.fator, &m.convertida,
                                     &m.almoxarifado, &m.cfopPara})
            o << '"' << *c << "\" ";
        return o;
    }
};

std::vector<LinhaMaterialV2> materiaisV2(Tela& t) {
    std::vector<LinhaMaterialV2> r;
    auto& d = *t.RxMemoryData;
    auto s = [&d](const char* c) { return d.FieldByName(c).AsString().toStdString(); };
    auto n = [&d](const char* c) { return d.FieldByName(c).IsNull() ? std::string("-") : d.FieldByName(c).AsDecimal().toString().toStdString(); };
    for (d.First(); !d.Eof(); d.Next())
        r.push_back({s("ProdutoDe"), s("ProdutoPara"), s("DescricaoProdutoPara"), s("UnidadeMaterial"), s("UnidadeEstoque"),
                     n("FatorConversao"), n("QuantidadeConvertida"), s("CodigoAlmoxarifado"), s("CfopPara")});
    return r;
}

QStringList clausulaV2(int chave) {
    QStringList r;
    Sql consulta("SELECT caracter FROM velmo.clausula_in WHERE chave = CAST(:CHAVE AS integer) ORDER BY caracter", {{"CHAVE", chave}});
    for (auto& q = consulta.Open(); !q.Eof(); q.Next()) r << q.Fields(0).AsString();
    return r;
}

}  // namespace

// Only the code the document writes finds its learned material: "X1020" is not "AB-1020". The
// row then takes the material's units: the document's unit when the material arrives in it
// (boxes of 12), else its own unit.
TEST_F(ImportacaoXmlV2, TheSuppliersCodeFindsItsLearnedMaterialAndTheRowTakesItsUnits) {
    const struct {
        const char* nome;
        QStringList codigos, unidades;
        std::vector<LinhaMaterialV2> esperados;
    } casos[] = {
        {"in boxes",
         {"AB-1020", "X1020"},
         {"CX", "CX"},
         {{"AB-1020", "4210", "CONTRAFILE RESFRIADO", "CX", "KG", "12", "120.000", "2501", "1101"},
          {"X1020", "", "", "", "", "-", "-", "", "1101"}}},
        {"in its own unit", {"AB-1020"}, {"KG"}, {{"AB-1020", "4210", "CONTRAFILE RESFRIADO", "KG", "KG", "1", "10.000", "2501", "1101"}}},
        {"in a unit it never arrives in", {"AB-1020"}, {"UN"}, {{"AB-1020", "4210", "CONTRAFILE RESFRIADO", "KG", "KG", "1", "10.000", "2501", "1101"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes::NFe310 nfe;
        nfe.itens = int(c.codigos.size());
        nfe.codigos = c.codigos;
        nfe.unidades = c.unidades;
        Tela& t = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        informaCategoria(t, QStringLiteral("4210"));
        EXPECT_EQ(materiaisV2(t), c.esperados);
        EXPECT_TRUE(script.Done());
    }
}

// A learned material blocked since is told, and the row is built without it.
TEST_F(ImportacaoXmlV2, ABlockedLearnedMaterialIsToldAndTheRowKeepsNoMaterial) {
    adminSql("UPDATE velmo_mat.material SET situacao = 'B' WHERE codigo_material = '4210'");
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    Tela& t = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
    t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
    script.Expect("MessageBox", QStringLiteral("4711 - Material não existe ou está bloqueado!"), IDOK);
    informaCategoria(t, QStringLiteral("4210"));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(materiaisV2(t), (std::vector<LinhaMaterialV2>{{"AB-1020", "", "", "", "", "-", "-", "", "1101"}}));
}

// Two suppliers under the emitter's CNPJ: the clerk is told which CNPJ, nothing is built, and
// once the register is right leaving the category maps the items.
TEST_F(ImportacaoXmlV2, TwoSuppliersUnderTheEmittersCnpjStopThePassUntilTheRegisterIsRight) {
    adminSql("INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (4211, 9471, 'Campos Gerais (duplicado)')");
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    Tela& t = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
    t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
    script.Expect("MessageBox", QStringLiteral("4711 - Há mais de um fornecedor cadastrado com o CNPJ 11222333000181"), IDOK);
    informaCategoria(t, QStringLiteral("4210"));
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(t.RxMemoryData->IsEmpty());
    EXPECT_EQ(t.old_Categoria, 0);
    adminSql("DELETE FROM velmo_mat.fornecedor WHERE codigo_fornecedor = 4211");
    informaCategoria(t, QStringLiteral("4210"));
    EXPECT_EQ(materiaisV2(t), (std::vector<LinhaMaterialV2>{{"AB-1020", "4210", "CONTRAFILE RESFRIADO", "KG", "KG", "1", "10.000", "2501", "1101"}}));
}

// Within a pass each learned code is checked against its register once and by its own answer:
// the third item's CFOP, learned as one not registered, is refused though the first two items'
// was accepted, and the second item's, the first's again, is not read again.
TEST_F(ImportacaoXmlV2, EachCodeOfAPassIsCheckedOnceByItsOwnAnswer) {
    adminSql("INSERT INTO velmo_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada, "
             "codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES (5560, 4210, '5102', '1999')");
    fakes::NFe310 nfe;
    nfe.itens = 3;
    nfe.cfops = {QStringLiteral("5101"), QStringLiteral("5101"), QStringLiteral("5102")};
    Tela& t = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
    t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
    script.Expect("MessageDlg", QStringLiteral("CFOP Inválido, ou não cadastrado!"), mbOK);
    auto& log = platform::db::BancoPrincipal().log();
    log.clear();
    informaCategoria(t, QStringLiteral("4210"));
    EXPECT_TRUE(script.Done());
    QStringList lidos;
    for (const QString& s : log.statements())
        if (s.contains(QLatin1String("FROM velmo_mat.natureza_operacao n WHERE n.operacao = 'E'"))) lidos << s;
    EXPECT_EQ(lidos.size(), 2) << lidos.join(QLatin1Char('\n')).toStdString();
}

// The document's order references that name a registered order join the orders already in the
// memo, as "year/number" lines, each once; the selection keys 98 (typed) and 99 (found) hold
// them. A reference of no order adds nothing; the fifth character is only a separator.
TEST_F(ImportacaoXmlV2, TheDocumentsOrdersJoinTheTypedOnesInTheMemo) {
    const struct {
        const char* nome;
        QStringList pedidos;
        QString digitadas;
        QStringList memo, chave98, chave99;
    } casos[] = {
        {"found and typed", {"2024/15", "2024/15"}, "2024/16", {"2024/16", "2024/15"}, {"2024/16"}, {"2024/15"}},
        {"another separator", {"2024-16"}, "", {"2024/16"}, {}, {"2024/16"}},
        {"no such order", {"2099/7"}, "2024/16\n\n", {"2024/16"}, {"2024/16"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes::NFe310 nfe;
        nfe.itens = int(c.pedidos.size());
        nfe.pedidos = c.pedidos;
        Tela& t = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        // What the order button would have put in the memo.
        t.Memo_OrdemCompra->SetText(c.digitadas);
        informaCategoria(t, QStringLiteral("4210"));
        EXPECT_EQ(t.Memo_OrdemCompra->Lines(), c.memo);
        EXPECT_EQ(clausulaV2(98), c.chave98);
        EXPECT_EQ(clausulaV2(99), c.chave99);
        EXPECT_EQ(t.RxMemoryData->RecordCount(), c.pedidos.size());
    }
}

// An order reference names its order by the year (characters 1-4) and the number (from the
// sixth on); anything else names none.
TEST_F(ImportacaoXmlV2, AnOrderReferenceNamesItsOrderByYearAndNumber) {
    Tela& t = carregaOculta(fakes::DocumentoNFe({}), "NFE");
    const std::pair<const char*, const char*> casos[] = {
        {"2024/15", "2024/15"}, {"2024.15", "2024/15"}, {"2024/015", "2024/15"}, {"2024/99", ""}, {"202415", ""}, {"", ""}, {"abcd/ef", ""}};
    for (const auto& [referencia, numero] : casos)
        EXPECT_EQ(t.retornaNumeroOrdemCompra(QString::fromLatin1(referencia)), QString::fromLatin1(numero)) << referencia;
}
