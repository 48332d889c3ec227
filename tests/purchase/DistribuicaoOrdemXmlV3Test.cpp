// The third-generation import screen's cost distribution from the linked purchase orders, as the
// clerk links them through the order lookup and presses "&Importar": the demo supplier 9471's
// "AB-1" and "AB-2" are material 5300 (gloves, stocked unless an order buys it for direct application), the
// demo category 4870 maps it. Direct orders of 9471: 2026/5301 charges its item to account 5301
// and cost object 5301 (600,00), 2026/5302 to 5302/5302 (400,00), 2026/5303 in three equal lines
// to 5301, 5302 and 5303. Account 5309 is in the chart of accounts but no commitment.
#include <gtest/gtest.h>

#include <QPointer>

#include "fixtures/DocumentosFornecedorV3.h"
#include "frame/NumEdit.h"
#include "frame/U_Erro.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "platform/fiscal/Nfe.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screens.h"
#include "purchase/ImportacaoXmlV3.h"
#include "purchase/TelaNotaEntrada.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace {

using namespace platform::ui;
using importacaov3::LeDocumentoV3;
using importacaov3::TelaV3;

const char kCadastro[] =
    "DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 9471 AND origem IN ('A', 'T');"
    "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL;"
    "INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado, aplicacao_direta) "
    "VALUES ('5300', 'LUVA NITRILICA', 'KG', 'D', 2501, 0);"
    "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES ('5300', 'KG', 1, 1);"
    "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('5300', 2501);"
    "INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES (9471, 'AB-1', '5300'), "
    "(9471, 'AB-2', '5300');"
    "INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
    "(5301, 1, 5301, 'EPI DESOSSA'), (5302, 1, 5302, 'EPI EXPEDICAO'), (5303, 1, 5303, 'EPI MANUTENCAO'), (5309, 1, 5309, 'EPI SEM EMPENHO');"
    "INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_conta_contabil) VALUES "
    "(5301, 'EPI DESOSSA', 5301), (5302, 'EPI EXPEDICAO', 5302), (5303, 'EPI MANUTENCAO', 5303);"
    "INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (5301, 'DESOSSA'), (5302, 'EXPEDICAO');"
    "INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, valor_total, enviada, aprovado, codigo_empresa, "
    "codigo_fornecedor, direta) VALUES (2026, 5301, '2026/5301', 600, 1, 'S', 1, 9471, 1), (2026, 5302, '2026/5302', 400, 1, 'S', 1, 9471, 1), "
    "(2026, 5303, '2026/5303', 30, 1, 'S', 1, 9471, 1);"
    "INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, "
    "quantidade_recebida, aprovado, valor_unitario, valor_total, tipo_aplicacao) VALUES "
    "(5301, 2026, 5301, '5300', 60, 0, 1, 10, 600, 'A'), (5302, 2026, 5302, '5300', 40, 0, 1, 10, 400, 'A'), "
    "(5303, 2026, 5303, '5300', 3, 0, 1, 10, 30, 'A');"
    "INSERT INTO velmo_mat.item_compra_custo (id_item_compra_custo, id_item_compra, codigo_empenho, codigo_objeto_custo, valor) VALUES "
    "(5301, 5301, 5301, 5301, 600), (5302, 5302, 5302, 5302, 400), (5303, 5303, 5301, NULL, 10), (5304, 5303, 5302, NULL, 10), "
    "(5305, 5303, 5303, NULL, 10);";

class DistribuicaoOrdemXmlV3 : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_distribuicao_ordem_v3_");
        purchase::RegistraNotaEntradaDeParaV3();
        purchase::item::RegistraItemNotaEntrada();
        adminSql(kCadastro);
        kitFiscal(exe);
        empresaNaAutoridade(autoridade);
    }
    void TearDown() override {
        if (tela) tela->Free();
        velmo::ImportacaoXMLEmAndamento = false;
        semKitFiscal();
        TelaNotaEntrada::TearDown();
    }
    // The supplier's NF-e `numero`: `itens` items ("AB-1", "AB-2") each worth `valor` with `frete` of freight
    // (none when empty), and one instalment of the whole.
    static QByteArray nfe(int numero, const char* valor, const char* frete, const char* total, int itens = 1) {
        fakes::NFe400 n;
        n.itens = itens;
        n.numero = QString::number(numero);
        n.chave = fakes::ChaveNFe400(numero);
        n.valorTotal = QString::fromLatin1(total);
        n.dups = {{QStringLiteral("001"), QStringLiteral("2027-01-14"), n.valorTotal}};
        if (*frete) n.valores = {QStringLiteral("<vFrete>%1</vFrete>").arg(QString::fromLatin1(frete))};
        QByteArray xml = fakes::DocumentoNFe400(n);
        return xml.replace("<vProd>100.00</vProd>", "<vProd>" + QByteArray(valor) + "</vProd>");
    }
    // The screen shown for the document, the date and category typed, the clerk's steps; left
    // with "Sair" when the steps did not close it.
    void importa(const QByteArray& xml, const std::function<void(TelaV3&)>& passos) {
        TelaV3& t = LeDocumentoV3(tela, xml, "NFE");
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
            auto& tela = static_cast<TelaV3&>(f);
            tela.edt_Data->TypeText(QStringLiteral("16/12/2026"));
            tela.SetActiveControl(tela.edt_CategoriaEntrada);
            tela.edt_CategoriaEntrada->TypeText(QStringLiteral("4870"));
            tela.SetActiveControl(tela.edt_Data);
            passos(tela);
            if (tela.isVisible()) tela.B_Sair->Press();
        });
        t.ShowModal();
        EXPECT_TRUE(script.Done());
    }
    // The clerk picks order `chave` in the order lookup.
    void vincula(TelaV3& t, const char* chave) {
        script.ExpectModal("F_PesquisaGlobal", [chave](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
            auto& q = *p.Query;
            for (q.First(); !q.Eof() && q.FieldByName("Ordem Compra").AsString() != QLatin1String(chave);) q.Next();
            ASSERT_FALSE(q.Eof()) << chave;
            p.B_OK->Press();
        });
        EXPECT_TRUE(t.b_add_ordem->Press());
        EXPECT_TRUE(script.Done());
    }
    // The distribution lines the current item shows: account|cost object|value.
    static std::vector<std::string> linhasTela(TelaV3& t) {
        std::vector<std::string> r;
        auto& g = *t.cxGridDistribuicao;
        for (int i = 0; i < g.ViewRowCount(); ++i)
            r.push_back((g.ViewText(i, QStringLiteral("CodigoContaContabil")) + u'|' + g.ViewText(i, QStringLiteral("CodigoObjetoCusto")) +
                         u'|' + g.ViewText(i, QStringLiteral("Valor")))
                            .toStdString());
        return r;
    }
    // "&Importar": the success message and the note screen closed, or the error form's text.
    QString grava(TelaV3& t, bool aceita) {
        QString erro;
        if (aceita) {
            script.Expect("MessageBox", QStringLiteral("Documento ") + t.NumeroNota + QStringLiteral(" - Dados Importados com sucesso."), IDOK);
            script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [](Form& f) { f.Close(); });
        } else {
            script.ExpectModal("F_Erro", [&erro](Form& f) {
                erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
                static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
            });
        }
        t.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        return erro;
    }
    // The stored lines of note `numero`: material:account:cost object:value, in order (no cost object: left out).
    std::string gravadas(int numero) {
        return valorSql("SELECT COALESCE(string_agg(concat_ws(':', d.codigo_material, d.codigo_empenho, d.codigo_objeto_custo, d.valor), ' ' "
                        "ORDER BY d.id_objeto_custo_item_entrada), '') FROM velmo_mat.objeto_custo_item_entrada d "
                        "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = d.sequencial_nota_entrada WHERE n.chave_acesso = '" +
                        fakes::ChaveNFe400(numero).toStdString() + "'");
    }
    std::string notas(int numero) {
        return valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + fakes::ChaveNFe400(numero).toStdString() + "'");
    }
    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
    QPointer<TelaV3> tela;
};

// The orders linked spread the item's six amounts by their lines' shares, each rounded, the
// rounding's cent on the last line; the lines carry the item's freight and the save takes them.
// The clerk's own lines are never added to, nor compared with more than the item's net value
// and withheld ICMS; lines the clerk deleted are made again by the save while orders are listed.
TEST_F(DistribuicaoOrdemXmlV3, TheLinkedOrdersSpreadTheItemAndTheSaveTakesTheirLines) {
    struct Manual {
        const char *valor, *conta;
    };
    const struct Caso {
        const char* nome;
        int numero;
        const char *valor, *frete, *total;
        int itens;
        std::vector<const char*> ordens;
        const char* antes;  // SQL before the document is read
        std::vector<std::string> mostradas;
        bool apaga;  // the clerk deletes the lines shown
        std::vector<Manual> manuais;
        QString erro;
        std::string gravadas;
    } casos[] = {
        {"two orders, 60/40 with the freight", 5311, "1000.00", "10.00", "1010.00", 1, {"2026/5301", "2026/5302"}, "",
         {"5301|5301|606,00", "5302|5302|404,00"}, false, {}, "", "5300:5301:5301:606.00 5300:5302:5302:404.00"},
        {"three equal lines of 100,00", 5312, "100.00", "", "100.00", 1, {"2026/5303"}, "",
         {"5301||33,33", "5302||33,33", "5303||33,34"}, false, {}, "", "5300:5301:33.33 5300:5302:33.33 5300:5303:33.34"},
        {"the lines deleted: the save makes them again", 5313, "1000.00", "10.00", "1010.00", 1, {"2026/5301", "2026/5302"}, "",
         {"5301|5301|606,00", "5302|5302|404,00"}, true, {}, "", "5300:5301:5301:606.00 5300:5302:5302:404.00"},
        {"the clerk's own line: nothing added", 5314, "1000.00", "10.00", "1010.00", 1, {"2026/5301", "2026/5302"}, "",
         {"5301|5301|606,00", "5302|5302|404,00"}, true, {{"1000,00", "5303"}}, "", "5300:5303:1000.00"},
        {"the clerk's line is compared without the freight", 5315, "1000.00", "10.00", "1010.00", 1, {"2026/5301", "2026/5302"}, "",
         {"5301|5301|606,00", "5302|5302|404,00"}, true, {{"1010,00", "5303"}},
         QString::fromUtf8("Erro ao importar nota 5315 - 5315 - Valor da Distribuição Financeira 1010 não confere com os itens da nota. "
                           "Item:5300 = 1000"),
         ""},
        {"two items of the material: each item its own lines", 5319, "500.00", "", "1000.00", 2, {"2026/5301", "2026/5302"}, "",
         {"5301|5301|300,00", "5302|5302|200,00", "5301|5301|300,00", "5302|5302|200,00"}, false, {}, "",
         "5300:5301:5301:300.00 5300:5302:5302:200.00 5300:5301:5301:300.00 5300:5302:5302:200.00"},
        {"no order: no line made", 5316, "1000.00", "", "1000.00", 1, {},
         "UPDATE velmo_mat.material SET aplicacao_direta = 1 WHERE codigo_material = '5300'", {}, false, {},
         QString::fromUtf8("Erro ao importar nota 5316 - 5316 - Valor da Distribuição Financeira 0 não confere com os itens da nota. "
                           "Item:5300 = 1000"),
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_mat.material SET aplicacao_direta = 0 WHERE codigo_material = '5300';") + c.antes);
        QString erro;
        importa(nfe(c.numero, c.valor, c.frete, c.total, c.itens), [&](TelaV3& t) {
            for (const char* o : c.ordens) vincula(t, o);
            t.cxGrid1DBBandedTableView1->FocusViewRow(0);
            EXPECT_TRUE(t.GBDistribuicao->isVisible());
            EXPECT_EQ(linhasTela(t), c.mostradas);
            if (c.apaga)
                while (t.cxGridDistribuicao->ViewRowCount() > 0) ASSERT_TRUE(t.BExcluirDistribuicao->Press());
            for (const Manual& m : c.manuais) {
                ASSERT_TRUE(t.BIncluirDistribuicao->Press());
                const int linha = t.cxGridDistribuicao->ViewRowCount() - 1;
                ASSERT_TRUE(t.cxGridDistribuicao->EditCell(linha, QStringLiteral("Valor"), QString::fromLatin1(m.valor)));
                ASSERT_TRUE(t.cxGridDistribuicao->EditCell(linha, QStringLiteral("CodigoContaContabil"), QString::fromLatin1(m.conta)));
            }
            erro = grava(t, c.erro.isEmpty());
        });
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(notas(c.numero), c.erro.isEmpty() ? "1" : "0");
        EXPECT_EQ(gravadas(c.numero), c.gravadas);
    }
}

// The lines made from orders follow the orders listed: each order added or deleted makes them
// again, while a line the clerk added keeps the material's lines as they are.
TEST_F(DistribuicaoOrdemXmlV3, TheLinesFromOrdersFollowTheOrdersListed) {
    importa(nfe(5317, "1000.00", "10.00", "1010.00"), [&](TelaV3& t) {
        vincula(t, "2026/5301");
        t.cxGrid1DBBandedTableView1->FocusViewRow(0);
        EXPECT_EQ(linhasTela(t), (std::vector<std::string>{"5301|5301|1.010,00"}));
        vincula(t, "2026/5302");
        EXPECT_EQ(linhasTela(t), (std::vector<std::string>{"5301|5301|606,00", "5302|5302|404,00"}));
        t.grd_OC->FocusViewRow(0);
        script.Expect("MessageDlg", QString::fromUtf8("Confirma exclusão do registro selecionado?"), int(mrYes));
        EXPECT_TRUE(t.b_exclui_ordem->Press());
        EXPECT_TRUE(script.Done());
        t.cxGrid1DBBandedTableView1->FocusViewRow(0);
        EXPECT_EQ(linhasTela(t), (std::vector<std::string>{"5302|5302|1.010,00"}));
        // A line of the clerk's: the order added changes nothing.
        ASSERT_TRUE(t.BIncluirDistribuicao->Press());
        ASSERT_TRUE(t.cxGridDistribuicao->EditCell(1, QStringLiteral("Valor"), QStringLiteral("5,00")));
        vincula(t, "2026/5301");
        t.cxGrid1DBBandedTableView1->FocusViewRow(0);
        EXPECT_EQ(linhasTela(t), (std::vector<std::string>{"5302|5302|1.010,00", "||5,00"}));
    });
}

// A line whose account is in the chart of accounts but is no commitment is named to the clerk
// before anything is stored, typed or made from a freight entry's account; never the
// database's refusal.
TEST_F(DistribuicaoOrdemXmlV3, AnAccountThatIsNoCommitmentIsToldAndNothingIsStored) {
    importa(nfe(5318, "1000.00", "", "1000.00"), [&](TelaV3& t) {
        vincula(t, "2026/5301");
        t.cxGrid1DBBandedTableView1->FocusViewRow(0);
        ASSERT_TRUE(t.BExcluirDistribuicao->Press());
        ASSERT_TRUE(t.BIncluirDistribuicao->Press());
        ASSERT_TRUE(t.cxGridDistribuicao->EditCell(0, QStringLiteral("Valor"), QStringLiteral("1.000,00")));
        ASSERT_TRUE(t.cxGridDistribuicao->EditCell(0, QStringLiteral("CodigoContaContabil"), QStringLiteral("5309")));
        EXPECT_EQ(t.cxGridDistribuicao->ViewText(0, QStringLiteral("ContaContabil")), QStringLiteral("EPI SEM EMPENHO"));
        EXPECT_EQ(grava(t, false), QString::fromUtf8("Erro ao importar nota 5318 - A Conta Contábil 5309 da Distribuição Financeira do "
                                                     "item 5300 não está cadastrada como Empenho!"));
    });
    EXPECT_EQ(notas(5318), "0");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.objeto_custo_item_entrada WHERE codigo_material = '5300'"), "0");
}

}  // namespace

namespace {

// Unattended, the demo's freight category 5200 (freight account 5200, cost object 5200) and the
// freight entry's own account and cost object: a line on an account that is no commitment, or on
// an unknown cost object, is raised in words and nothing stored; on a commitment the line is stored. The freight's material is a direct application.
TEST_F(DistribuicaoOrdemXmlV3, UnattendedAFreightLineOnAnAccountThatIsNoCommitmentOrAnUnknownCostObjectIsRaised) {
    const struct Caso {
        const char* nome;
        int numero;
        const char* categoria;  // the category's freight columns
        QVariant conta, objeto;  // the freight entry's own account and cost object
        QString erro;
        std::string gravadas;
    } casos[] = {
        {"the entry's account, a commitment", 5321, "empenho_frete = 5200", 5301, QVariant(), "", "4874:5301:850.00"},
        {"the entry's cost object unknown", 5324, "empenho_frete = 5200", 5301, 5329,
         QString::fromUtf8("Erro ao importar nota 5324 - Objeto de Custo não existe!"), ""},
        {"the entry's account, no commitment", 5322, "empenho_frete = 5200", 5309, QVariant(),
         QString::fromUtf8("Erro ao importar nota 5322 - A Conta Contábil 5309 da Distribuição Financeira do item 4874 não está "
                           "cadastrada como Empenho!"),
         ""},
        {"the category's account, no commitment", 5323, "empenho_frete = 5309", QVariant(), QVariant(),
         QString::fromUtf8("Erro ao importar nota 5323 - A Conta Contábil 5309 da Distribuição Financeira do item 4874 não está "
                           "cadastrada como Empenho!"),
         ""},
    };
    adminSql("UPDATE velmo_mat.material SET aplicacao_direta = 1 WHERE codigo_material = '4874';"
             "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('4874', 2501) ON CONFLICT DO NOTHING");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_mat.categoria_nota_entrada SET ") + c.categoria + " WHERE id_categoria_nota_entrada = 5200");
        const QString chave43 = QStringLiteral("4126121122233300018157001") + QString::number(c.numero).rightJustified(9, u'0') + u'1' +
                                QString::number(c.numero).rightJustified(8, u'0');
        fakes::CTeFornecedor cte;
        cte.numero = QString::number(c.numero);
        cte.chave = chave43 + QString::number(platform::fiscal::nfe::DigitoChave(chave43));
        cte.chavesNFe = {};
        velmo::telas::ImportaXmlCTe pedido;
        pedido.codigoEmpresa = demo::Empresa;
        pedido.ufEmpresa = QStringLiteral("SP");
        pedido.chaveAcesso = cte.chave;
        pedido.xml = QString::fromUtf8(fakes::DocumentoCTeFornecedor(cte));
        pedido.dataEmissao = QDate(2026, 12, 15);
        pedido.dataEntrada = QDate(2026, 12, 16);
        pedido.categoriaEntrada = 5200;
        pedido.conta = c.conta;
        pedido.objetoCusto = c.objeto;
        pedido.descricaoConta = QStringLiteral("EPI");
        QString erro;
        velmo::ImportacaoXMLEmAndamento = true;
        try {
            ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3), nullptr, pedido);
        } catch (const std::exception& e) {
            erro = ExceptionMessage(e);
        }
        velmo::ImportacaoXMLEmAndamento = false;
        EXPECT_EQ(erro.toStdString(), c.erro.toStdString());
        EXPECT_TRUE(script.shown.empty());
        const std::string nota = "(SELECT sequencial_nota_entrada FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + cte.chave.toStdString() + "')";
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE chave_acesso = '" + cte.chave.toStdString() + "'"),
                  c.erro.isEmpty() ? "1" : "0");
        EXPECT_EQ(valorSql("SELECT COALESCE(string_agg(concat_ws(':', codigo_material, codigo_empenho, codigo_objeto_custo, valor), ' '), '') "
                           "FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = " + nota),
                  c.gravadas);
    }
}

}  // namespace

namespace {

// The demo NF-e opened by the screen's name with the demo's orders 2026/5325 and 2026/5326
// linked (the supplier's advances are none here): its PICANHA item of 400,00 shows and is stored
// spread 240,00 / 160,00, and on the note screen it opens on the item shows those lines.
TEST_F(DistribuicaoOrdemXmlV3, TheDemoNFeWithItsTwoOrdersIsSpread60To40) {
    const std::string chave = "41261211222333000181550010000452011000452011";
    std::vector<std::string> mostradas, custo;
    script.Expect("InputQuery", QStringLiteral("Chave de acesso do documento"), QString::fromStdString(chave));
    script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
        auto& t = static_cast<TelaV3&>(f);
        t.edt_Data->TypeText(rtl::Now().date().toString(QStringLiteral("dd/MM/yyyy")));
        t.SetActiveControl(t.edt_CategoriaEntrada);
        t.edt_CategoriaEntrada->TypeText(QStringLiteral("4870"));
        t.SetActiveControl(t.edt_Data);
        vincula(t, "2026/5325");
        vincula(t, "2026/5326");
        t.cxGrid1DBBandedTableView1->FocusViewRow(1);
        mostradas = linhasTela(t);
        script.Expect("MessageBox", QStringLiteral("Documento ") + t.NumeroNota + QStringLiteral(" - Dados Importados com sucesso."), IDOK);
        // On the note screen the clerk opens the PICANHA item: its "Distribuição Financeira".
        script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [&](Form& f) {
            auto& d = static_cast<purchase::TF_Nota_Entrada_Detalhe_Novo&>(f);
            auto& itens = *d.view_ItensEntrada;
            for (int i = 0; i < itens.ViewRowCount(); ++i)
                if (itens.ViewText(i, QStringLiteral("CODIGO_MATERIAL")) == QLatin1String("4872")) itens.FocusViewRow(i);
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& fi) {
                auto& item = static_cast<purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo&>(fi);
                EXPECT_TRUE(item.tsDistribuicao->TabVisible());
                auto& g = *item.cxGridDistribuicao;
                for (int i = 0; i < g.ViewRowCount(); ++i) {
                    QStringList c;
                    for (const GridColumn& col : g.Columns())
                        if (col.Visible) c << g.ViewText(i, col.FieldName);
                    custo.push_back(c.join(u'|').toStdString());
                }
                fi.Close();
            });
            d.b_modifica_item->Press();
            d.Close();
        });
        t.B_Grava->Press();
    });
    EXPECT_TRUE(ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3)));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(mostradas, (std::vector<std::string>{"5325|5325|240,00", "5326|5326|160,00"}));
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws(':', d.codigo_material, d.codigo_empenho, d.codigo_objeto_custo, d.valor), ' ' "
                       "ORDER BY d.id_objeto_custo_item_entrada) FROM velmo_mat.objeto_custo_item_entrada d JOIN velmo_mat.nota_entrada n "
                       "ON n.sequencial_nota_entrada = d.sequencial_nota_entrada WHERE n.chave_acesso = '" + chave + "'"),
              "4872:5325:5325:240.00 4872:5326:5326:160.00");
    EXPECT_EQ(custo, (std::vector<std::string>{"5325|Refeitório Industrial|5325|REFEITÓRIO||240,00",
                                                "5326|Comercial|5326|DEGUSTAÇÃO COMERCIAL||160,00"}));
}

}  // namespace
