// The purchase orders and the payable titles of the second-generation import screen, driven as the
// clerk drives them: the order button's lookup (answered from the script) lists the open orders of
// the emitter's family and writes the order's key; leaving the category rebuilds a CT-e's titles
// from the carrier's plan (read-only) or from the document; the title buttons and the grid's
// pop-up keys add and delete titles of a CT-e only; a title's supplier is checked as typed.
#include <gtest/gtest.h>

#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Grid.h"
#include "purchase/ImportacaoXmlV2.h"

using namespace platform::ui;
using namespace importacaov2;

namespace {

struct Ordem {
    std::string chave, documento, pendente;
    bool operator==(const Ordem&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Ordem& x) { return o << x.chave << '|' << x.documento << '|' << x.pendente; }
};

// The rows the order lookup lists (key, document, pending value), then the
// row of `documento` taken (none: the lookup cancelled).
std::vector<Ordem> respondeOrdens(velmo::TF_PesquisaGlobal& p, const QString& documento) {
    std::vector<Ordem> r;
    auto& q = *p.Query;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName("Ordem Compra").AsString().toStdString(), q.FieldByName("Documento").AsString().toStdString(),
                     q.FieldByName("Vr.Pendente").AsString().toStdString()});
    if (documento.isEmpty()) {
        p.B_Cancela->Press();
        return r;
    }
    for (q.First(); !q.Eof() && q.FieldByName("Documento").AsString() != documento;) q.Next();
    p.B_OK->Press();
    return r;
}

struct TituloCompleto {
    std::string fornecedor, razao, numero, vencimento, valor;
    long long sequencial, aprovado;
    bool operator==(const TituloCompleto&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const TituloCompleto& t) {
        return o << t.fornecedor << '|' << t.razao << '|' << t.numero << '|' << t.vencimento << '|' << t.valor << '|' << t.sequencial << '|'
                 << t.aprovado;
    }
};

std::vector<TituloCompleto> titulosCompletos(Tela& t) {
    std::vector<TituloCompleto> r;
    auto& d = *t.RxMTitulos;
    for (d.First(); !d.Eof(); d.Next())
        r.push_back({d.FieldByName("Fornecedor").AsString().toStdString(), d.FieldByName("RazaoSocial").AsString().toStdString(),
                     d.FieldByName("NumeroDuplicata").AsString().toStdString(), d.FieldByName("DataVencimento").AsString().toStdString(),
                     d.FieldByName("Valor").IsNull() ? std::string("-") : d.FieldByName("Valor").AsDecimal().toString().toStdString(),
                     d.FieldByName("Sequencial").AsInteger(), d.FieldByName("Aprovado").AsInteger()});
    return r;
}

}  // namespace

// The orders offered are the sent, approved, open ones of the company with items still to
// receive, of the emitter and of its family (its head office, the head office's branches);
// picking one writes its key, not its document number, and the rows follow whether it is direct.
TEST_F(ImportacaoXmlV2, TheOrderButtonOffersTheFamilysOpenOrdersAndWritesThePickedOrdersKey) {
    adminSql("UPDATE velmo_mat.ordem_compra SET numero_ordem = 'OC-77', direta = 1 WHERE ano_ordem_compra = 2024 AND numero_ordem_compra = 15");
    // An order of the family closed by hand, one not approved and one of another company are left out.
    adminSql("INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, valor_total, enviada, aprovado, "
             "codigo_empresa, codigo_fornecedor, data_baixa) VALUES (2026, 4410, 'OC-4410', 10, 1, 'S', 1, 3660, TIMESTAMP '2026-01-02 00:00:00'), "
             "(2026, 4411, 'OC-4411', 10, 1, 'N', 1, 3660, NULL), (2026, 4412, 'OC-4412', 10, 1, 'S', 2, 3660, NULL)");
    adminSql("INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, "
             "quantidade_recebida, aprovado, valor_unitario) VALUES (4410, 2026, 4410, '3660', 1, 0, 1, 10), "
             "(4411, 2026, 4411, '3660', 1, 0, 1, 10), (4412, 2026, 4412, '3660', 1, 0, 1, 10)");
    // Order 2026/4401 is in an index worth 2 at the entry date.
    adminSql("INSERT INTO velmo_fin.indice (codigo_indice, descricao) VALUES (4400, 'INDICE TESTE')");
    adminSql("INSERT INTO velmo_fin.indice_valor (codigo_indice, data, valor) VALUES (4400, TIMESTAMP '2026-12-01 00:00:00', 2)");
    adminSql("UPDATE velmo_mat.ordem_compra SET codigo_indice = 4400 WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 4401");
    const struct {
        const char* caso;
        const char* cnpj;
        std::vector<Ordem> listadas;
    } casos[] = {
        {"the demo supplier", "11222333000181",
         {{"2026/4400", "OC-4400", "500,00"}, {"2026/4401", "OC-4401", "500,00"}, {"2026/5325", "OC-5325", "240,00"},
          {"2026/5326", "OC-5326", "160,00"}}},
        {"a head office", "36600000000170", {{"2024/15", "OC-77", "1.500,00"}, {"2024/16", "OC-16", "800,00"}}},
        {"a branch", "36600000000250", {{"2024/15", "OC-77", "1.500,00"}, {"2024/16", "OC-16", "800,00"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        fakes::NFe310 nfe;
        nfe.cnpjEmitente = QString::fromLatin1(c.cnpj);
        Tela& t = le(fakes::DocumentoNFe(nfe), "NFE");
        t.codigo_fornecedor = kFornecedor;
        t.FormShow(&t);
        t.edt_Data->TypeText(QStringLiteral("20/12/2026"));
        std::vector<Ordem> listadas;
        script.ExpectModal("F_PesquisaGlobal", [&](Form& f) { listadas = respondeOrdens(static_cast<velmo::TF_PesquisaGlobal&>(f), {}); });
        EXPECT_TRUE(t.B_OrdemCompra->Press());
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(listadas, c.listadas);
        EXPECT_TRUE(t.Memo_OrdemCompra->Text().isEmpty());
    }

    // The clerk maps the item, then picks orders: each one's key is a new line; the rows follow
    // whether the first listed order is direct.
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    nfe.cnpjEmitente = QStringLiteral("36600000000170");
    Tela& t = le(fakes::DocumentoNFe(nfe), "NFE");
    t.codigo_fornecedor = kFornecedor;
    t.FormShow(&t);
    t.edt_Data->TypeText(QStringLiteral("20/12/2026"));
    informaCategoria(t, QStringLiteral("4210"));
    const struct {
        const char* documento;
        const char* memo;
        int direta;
    } escolhas[] = {{"OC-77", "2024/15", 1}, {"OC-16", "2024/15\n2024/16", 1}};
    for (const auto& e : escolhas) {
        SCOPED_TRACE(e.documento);
        script.ExpectModal("F_PesquisaGlobal", [&](Form& f) { respondeOrdens(static_cast<velmo::TF_PesquisaGlobal&>(f), QString::fromLatin1(e.documento)); });
        EXPECT_TRUE(t.B_OrdemCompra->Press());
        EXPECT_EQ(t.Memo_OrdemCompra->Text(), QString::fromLatin1(e.memo));
        EXPECT_EQ(t.ordemCompraDireta, e.direta);
    }
    // A cancelled lookup changes nothing; "Limpar" empties the memo and the rows follow.
    script.ExpectModal("F_PesquisaGlobal", [&](Form& f) { respondeOrdens(static_cast<velmo::TF_PesquisaGlobal&>(f), {}); });
    EXPECT_TRUE(t.B_OrdemCompra->Press());
    EXPECT_EQ(t.Memo_OrdemCompra->Text(), QStringLiteral("2024/15\n2024/16"));
    EXPECT_TRUE(t.B_LimpaOC->Press());
    EXPECT_TRUE(t.Memo_OrdemCompra->Text().isEmpty());
    adminSql("UPDATE velmo_mat.ordem_compra SET direta = 0 WHERE ano_ordem_compra = 2024 AND numero_ordem_compra = 15");
    script.ExpectModal("F_PesquisaGlobal", [&](Form& f) { respondeOrdens(static_cast<velmo::TF_PesquisaGlobal&>(f), QStringLiteral("OC-77")); });
    EXPECT_TRUE(t.B_OrdemCompra->Press());
    EXPECT_EQ(t.ordemCompraDireta, 0);
    EXPECT_TRUE(script.Done());
}

// Leaving a freight category on a CT-e whose carrier has a plan makes the plan's titles: every
// instalment but the last by its percent of the total (to the cent, halves away from zero), the
// last takes the rest, one at or below zero is left out, the first of several comes approved;
// they are read-only until the category is left again, now a category without plan.
TEST_F(ImportacaoXmlV2, LeavingAFreightCategoryRebuildsTheCTeTitlesFromTheCarriersPlan) {
    const std::string transportadora = "Campos Gerais Transportes";
    const struct {
        const char* caso;
        std::vector<std::pair<const char*, int>> parcelas;
        const char* total;
        std::vector<TituloCompleto> esperado;
    } casos[] = {
        {"30 and 70 percent", {{"30", 10}, {"70", 20}}, "100.01",
         {{"9471", transportadora, "321", "20/03/2015", "30.00", 0, 1}, {"9471", transportadora, "321", "30/03/2015", "70.01", 1, 0}}},
        {"three thirds", {{"33.333", 30}, {"33.333", 60}, {"33.333", 90}}, "100.00",
         {{"9471", transportadora, "321", "09/04/2015", "33.33", 0, 1},
          {"9471", transportadora, "321", "09/05/2015", "33.33", 1, 0},
          {"9471", transportadora, "321", "08/06/2015", "33.34", 2, 0}}},
        {"a last instalment of nothing", {{"100", 10}, {"0", 20}}, "100.00", {{"9471", transportadora, "321", "20/03/2015", "100.00", 0, 1}}},
        {"one instalment", {{"100", 15}}, "250.00", {{"9471", transportadora, "321", "25/03/2015", "250.00", 0, 0}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql("DELETE FROM velmo_ven.transp_parametros_parcelas WHERE id_transp_parametros_regras = 29590; "
                 "DELETE FROM velmo_ven.transportadora WHERE sequencial_transportadora = 29590; "
                 "DELETE FROM velmo_mat.categoria_nota_entrada WHERE id_categoria_nota_entrada = 29590");
        // The carrier's approval criterion is not this screen's rule.
        planoTransportadora(c.parcelas, "T");
        fakes::CTe200 cte;
        cte.valorTotal = QString::fromLatin1(c.total);
        cte.faturaLiquido = cte.valorTotal;
        Tela& t = carregaOculta(fakes::DocumentoCTe(cte), "CTE");
        ASSERT_EQ(titulos(t).size(), 1u);
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        informaCategoria(t, QStringLiteral("29590"));
        EXPECT_EQ(titulosCompletos(t), c.esperado);
        EXPECT_FALSE(t.sbInserirTitulo->isEnabled());
        EXPECT_FALSE(t.sbExcluirTitulo->isEnabled());
        // Nothing the clerk does changes them: typing, the buttons, the pop-up's keys.
        EXPECT_FALSE(t.cxGridTitulos->EditCell(0, QStringLiteral("Valor"), QStringLiteral("5,00")));
        EXPECT_FALSE(t.sbInserirTitulo->Press());
        t.SetActiveControl(t.cxGridTitulos);
        t.PressKey(Qt::Key_Insert);
        t.PressKey(Qt::Key_Delete, Qt::ControlModifier);
        t.Adiciona1->Click();
        t.Exclui1->Click();
        EXPECT_EQ(titulosCompletos(t), c.esperado);
    }
    // A category without plan: the document's own title again, and the clerk may edit.
    Tela& t = *tela;
    informaCategoria(t, QStringLiteral("4210"));
    EXPECT_EQ(titulosCompletos(t), (std::vector<TituloCompleto>{{"9471", "Frigorífico Campos Gerais", "321", "10/03/2015", "250.00", 0, 0}}));
    EXPECT_TRUE(t.sbInserirTitulo->isEnabled());
    EXPECT_TRUE(t.cxGridTitulos->EditCell(0, QStringLiteral("Valor"), QStringLiteral("240,00")));
    EXPECT_EQ(titulos(t).front().valor, "240.00");
}

// On a CT-e the clerk adds a title (value 0, number "0", due on the emission date, the emitter)
// and deletes the current one, by the buttons and by the grid's pop-up keys; on an NF-e the
// same do nothing. A supplier typed on a title is checked: one that does not exist is told and
// stays typed.
TEST_F(ImportacaoXmlV2, TheClerkAddsAndDeletesACTesTitlesAndATypedSupplierIsChecked) {
    Tela& t = carregaOculta(fakes::DocumentoCTe({}), "CTE");
    const TituloCompleto documento{"9471", "Frigorífico Campos Gerais", "321", "10/03/2015", "1000.00", 1, 0};
    const TituloCompleto novo{"9471", "Frigorífico Campos Gerais", "0", "10/03/2015", "0", 0, 0};
    ASSERT_EQ(titulosCompletos(t), std::vector<TituloCompleto>{documento});
    EXPECT_TRUE(t.sbInserirTitulo->Press());
    t.SetActiveControl(t.cxGridTitulos);
    t.PressKey(Qt::Key_Insert);
    auto semSequencial = [](std::vector<TituloCompleto> v) {
        for (auto& x : v) x.sequencial = 0;
        return v;
    };
    auto doc0 = documento;
    doc0.sequencial = 0;
    EXPECT_EQ(semSequencial(titulosCompletos(t)), (std::vector<TituloCompleto>{doc0, novo, novo}));
    t.PressKey(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(titulosCompletos(t).size(), 2u);
    t.RxMTitulos->First();
    EXPECT_TRUE(t.sbExcluirTitulo->Press());
    EXPECT_EQ(semSequencial(titulosCompletos(t)), std::vector<TituloCompleto>{novo});

    // Supplier 999 does not exist: told with the document's number; the typed code stays.
    script.Expect("MessageBox", "321 - Fornecedor não existe!", int(mrOk));
    EXPECT_FALSE(t.cxGridTitulos->EditCell(0, QStringLiteral("Fornecedor"), QStringLiteral("999")));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.shown.back().caption, QStringLiteral("Títulos"));
    EXPECT_EQ(t.RxMTitulos->FieldByName("Fornecedor").AsString(), QStringLiteral("999"));
    t.RxMTitulos->Cancel();
    adminSql("INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (4400, 'Transportes Serra Azul')");
    EXPECT_TRUE(t.cxGridTitulos->EditCell(0, QStringLiteral("Fornecedor"), QStringLiteral("4400")));
    EXPECT_EQ(titulosCompletos(t).front().razao, "Transportes Serra Azul");

    // An NF-e: neither the buttons (called from code) nor the keys change its titles, nor does
    // leaving the category.
    fakes::NFe310 nfe;
    nfe.dups = {{"001", "2015-04-10", "20.00"}, {"002", "2015-05-10", "30.00"}};
    Tela& n = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
    const auto antes = titulosCompletos(n);
    ASSERT_EQ(antes.size(), 2u);
    n.sbInserirTitulo->Click();
    n.sbExcluirTitulo->Click();
    n.SetActiveControl(n.cxGridTitulos);
    n.PressKey(Qt::Key_Insert);
    n.PressKey(Qt::Key_Delete, Qt::ControlModifier);
    n.edt_Data->TypeText(QStringLiteral("12/03/2015"));
    informaCategoria(n, QStringLiteral("4210"));
    EXPECT_EQ(titulosCompletos(n), antes);
}
