// The clerk's corrections of the second-generation import grid, driven as the clerk drives them:
// the PARA columns' buttons and F3 open their lookups in the search dialog (answered from a
// script), a code typed into a cell is checked, a material typed or chosen completes its row with
// its units and quantities, and a material of direct application bought on the note's orders gets
// its cost split. Demo category 4210 maps supplier 9471's "AB-1020" to material 4210 (KG, boxes
// "CX" of 12).
#include <gtest/gtest.h>

#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "purchase/ImportacaoXmlV2.h"

using namespace platform::ui;
using namespace importacaov2;
using platform::db::Sql;

namespace {

using Pesquisa = velmo::TF_PesquisaGlobal5;

// The first column of every row the search dialog lists, as it opened.
QStringList listadosV2(Pesquisa& p) {
    QStringList r;
    auto& q = *p.Query;
    for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0).AsString();
    q.First();
    return r;
}

// The clerk searches the dialog's first column for the code and takes the row found.
void escolheV2(Pesquisa& p, const QString& codigo) {
    p.ComboBox1->setCurrentIndex(0);
    p.ComboBox2->setCurrentText(QStringLiteral("="));
    p.Word_Search->TypeText(codigo);
    p.B_Localiza->Press();
    p.B_OK->Press();
}

std::string campoV2(Tela& t, const char* campo) { return t.RxMemoryData->FieldByName(campo).AsString().toStdString(); }

}  // namespace

// The CFOP button lists the entry natures the document's CFOP asks for: 5xxx those beginning
// with 1, 6xxx with 2; any other CFOP the natures of the own state ("DE") when the supplier is of
// the company's state, else those of another ("FE"), which is also what a supplier not registered
// gets. The code chosen is written to the row.
TEST_F(ImportacaoXmlV2, TheCfopButtonListsTheNaturesTheDocumentsCfopAsksFor) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (4211, 'SEM APRENDIZADO')");
    adminSql("UPDATE velmo_ven.entidade SET uf = (SELECT uf FROM velmo_fis.empresa WHERE codigo_empresa = 1) WHERE id_entidade = 9471");
    adminSql("INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, uf, ativa) "
             "VALUES (4212, 4212, 'Sem Cadastro de Fornecedor', '42.120.000/0001-00', 'SP', 1)");
    const struct {
        const char *nome, *cfop, *cnpj, *prefixo, *lista, *naoLista, *escolhido;
    } casos[] = {
        {"outgoing of the state", "5101", "11222333000181", "1", "1101", "2102", "1556"},
        {"outgoing to another state", "6101", "11222333000181", "2", "2102", "1101", "2102"},
        {"incoming, supplier of the state", "1101", "11222333000181", "", "1101", "2102", "1101"},
        {"incoming, no supplier", "1101", "42120000000100", "2", "2102", "1101", "2102"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes::NFe310 nfe;
        nfe.cfops = {QString::fromLatin1(c.cfop)};
        nfe.cnpjEmitente = QString::fromLatin1(c.cnpj);
        // No titles: an emitter that is no supplier has none to take.
        nfe.dups = {};
        Tela& t = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        informaCategoria(t, QStringLiteral("4211"));
        QStringList listados;
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
            auto& p = static_cast<Pesquisa&>(f);
            listados = listadosV2(p);
            escolheV2(p, QString::fromLatin1(c.escolhido));
        });
        ASSERT_TRUE(t.cxGrid1DBBandedTableView1->ClickCellButton(0, QStringLiteral("CfopPara")));
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(listados.contains(QString::fromLatin1(c.lista))) << listados.join(u' ').toStdString();
        EXPECT_FALSE(listados.contains(QString::fromLatin1(c.naoLista))) << listados.join(u' ').toStdString();
        for (const QString& l : listados) EXPECT_TRUE(l.startsWith(QString::fromLatin1(c.prefixo))) << l.toStdString();
        EXPECT_EQ(campoV2(t, "CfopPara"), c.escolhido);
        EXPECT_FALSE(t.RxMemoryData->Editing());
    }
}

// A word typed in the product lookup is searched for as typed: a quote or a "%" finds the one
// material that has it, and the statement's text never holds the typed word.
TEST_F(ImportacaoXmlV2, TheProductLookupFindsATypedQuoteOrPercentLiterally) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao) VALUES "
             "('4213', 'CARNE 50% GORDURA', 'KG', 'D'), ('4214', 'CORTE D''AGUA', 'KG', 'D'), ('4215', 'CARNE 500 GORDURA', 'KG', 'D')");
    Tela& t = [&]() -> Tela& {
        Tela& t = carregaOculta(fakes::DocumentoNFe({}), "NFE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        informaCategoria(t, QStringLiteral("4210"));
        return t;
    }();
    for (const std::pair<const char*, const char*>& caso : {std::pair{"50%", "4213"}, {"D'A", "4214"}}) {
        const char* const palavra = caso.first;
        const char* const esperado = caso.second;
        SCOPED_TRACE(palavra);
        QStringList achados, enviado;
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
            auto& p = static_cast<Pesquisa&>(f);
            p.ComboBox1->setCurrentIndex(1);
            EXPECT_EQ(p.ComboBox2->currentText(), QStringLiteral("Contendo"));
            p.Word_Search->TypeText(QString::fromLatin1(palavra));
            p.Query->BeforeOpen = [&](platform::db::DataSet&) { enviado = p.Query->SQL(); };
            p.B_Localiza->Press();
            p.Query->BeforeOpen = nullptr;
            achados = listadosV2(p);
            p.B_OK->Press();
        });
        ASSERT_TRUE(t.cxGrid1DBBandedTableView1->ClickCellButton(0, QStringLiteral("ProdutoPara")));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(achados, QStringList{QString::fromLatin1(esperado)});
        EXPECT_FALSE(enviado.join(u'\n').contains(QString::fromLatin1(palavra), Qt::CaseInsensitive)) << enviado.join(u'\n').toStdString();
        EXPECT_EQ(campoV2(t, "ProdutoPara"), esperado);
    }
}

// While automatic entry taxes decide the PARA columns their buttons and F3 do nothing and show
// nothing; on a CT-e F3 does nothing either. On an NF-e without them F3 opens the focused column's
// lookup.
TEST_F(ImportacaoXmlV2, ThePARAButtonsAndF3DoNothingWhileTheRulesDecideAndOnACTe) {
    {
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = '2015-03-01'");
        fakes::NFe310 nfe;
        Tela& t = le(fakes::DocumentoNFe(nfe), "NFE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        t.FormShow(&t);
        ASSERT_TRUE(t.vImpostoEntradaAutomatico);
        for (int i = 0; i < 3; ++i) script.Expect("MessageDlg", QStringLiteral("Não foi encontrado uma Regra"), mbOK);
        informaCategoria(t, QStringLiteral("4210"));
        ASSERT_TRUE(script.Done());
        const size_t mostrados = script.shown.size();
        for (const char* coluna : {"CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}) {
            SCOPED_TRACE(coluna);
            t.cxGrid1DBBandedTableView1->ClickCellButton(0, QString::fromLatin1(coluna));
            t.SetActiveControl(t.cxGrid1DBBandedTableView1);
            t.cxGrid1DBBandedTableView1->SetSelectedColumn(t.cxGrid1DBBandedTableView1->ColumnIndex(QString::fromLatin1(coluna)));
            t.PressKey(Qt::Key_F3);
        }
        EXPECT_EQ(script.shown.size(), mostrados);
        EXPECT_EQ(campoV2(t, "CfopPara"), "");
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL");
    }
    {
        fakes::CTe200 cte;
        Tela& t = carregaOculta(fakes::DocumentoCTe(cte), "CTE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        informaCategoria(t, QStringLiteral("4210"));
        const size_t mostrados = script.shown.size();
        t.SetActiveControl(t.cxGrid1DBBandedTableView1);
        t.cxGrid1DBBandedTableView1->SetSelectedColumn(t.cxGrid1DBBandedTableView1->ColumnIndex(QStringLiteral("IcmsPara")));
        t.PressKey(Qt::Key_F3);
        EXPECT_EQ(script.shown.size(), mostrados);
    }
    {
        Tela& t = carregaOculta(fakes::DocumentoNFe({}), "NFE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        informaCategoria(t, QStringLiteral("4210"));
        QStringList listados;
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
            auto& p = static_cast<Pesquisa&>(f);
            listados = listadosV2(p);
            escolheV2(p, QStringLiteral("040"));
        });
        t.SetActiveControl(t.cxGrid1DBBandedTableView1);
        t.cxGrid1DBBandedTableView1->SetSelectedColumn(t.cxGrid1DBBandedTableView1->ColumnIndex(QStringLiteral("IcmsPara")));
        t.PressKey(Qt::Key_F3);
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(listados.contains(QStringLiteral("090")));
        EXPECT_EQ(campoV2(t, "IcmsPara"), "040");
    }
}

// A PARA code typed into the grid is checked against its register: a refusal tells why (with
// the document's number), and the cell keeps what it had; a CFOP of the wrong direction is told
// as such first. An empty code is taken.
TEST_F(ImportacaoXmlV2, ACodeTypedIntoAPARAColumnIsCheckedAndARefusalKeepsTheOldValue) {
    const struct {
        const char *coluna, *digitado;
        std::vector<std::pair<const char*, const char*>> mensagens;  // dialog, text
        const char* fica;
    } casos[] = {
        {"CfopPara", "1556", {}, "1556"},
        {"CfopPara", "1999", {{"MessageDlg", "CFOP Inválido, ou não cadastrado!"}}, "1101"},
        {"CfopPara", "2102",
         {{"MessageDlg", "4711 - O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
                         "utilização Dentro do Estado! Por favor, verifique!"}},
         "1101"},
        {"CfopPara", "", {}, ""},
        {"IcmsPara", "040", {}, "040"},
        {"IcmsPara", "999", {{"MessageBox", "4711 - ICMS inválido."}}, "090"},
        {"IpiPara", "49", {}, "49"},
        {"IpiPara", "77", {{"MessageBox", "4711 - IPI inválido."}}, "03"},
        {"CofinsPara", "73", {}, "73"},
        {"CofinsPara", "01", {{"MessageBox", "4711 - PIS/Cofins inválido."}}, "70"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.digitado);
        Tela& t = carregaOculta(fakes::DocumentoNFe({}), "NFE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        informaCategoria(t, QStringLiteral("4210"));
        for (const auto& [dialogo, texto] : c.mensagens) script.Expect(dialogo, QString::fromUtf8(texto), dialogo[7] == 'B' ? IDOK : mbOK);
        t.cxGrid1DBBandedTableView1->EditCell(0, QString::fromLatin1(c.coluna), QString::fromUtf8(c.digitado));
        EXPECT_TRUE(script.Done());
        if (t.RxMemoryData->Editing()) t.RxMemoryData->Cancel();
        EXPECT_EQ(campoV2(t, c.coluna), c.fica);
    }
}

// A material typed into the row completes it: the document's unit when the material arrives in
// it, with the factor registered for it; a factor typed converts the quantity to three decimals;
// a blocked material is told and leaves the row without one.
TEST_F(ImportacaoXmlV2, AMaterialTypedCompletesItsRowAndAFactorConvertsTheQuantity) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao) VALUES ('4216', 'BLOQUEADO', 'KG', 'B')");
    {
        fakes::NFe310 nfe;
        nfe.codigos = {QStringLiteral("ZZ-1")};
        nfe.unidades = {QStringLiteral("CX")};
        nfe.quantidades = {QStringLiteral("2.0000")};
        Tela& t = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        informaCategoria(t, QStringLiteral("4210"));
        ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("ProdutoPara"), QStringLiteral("4210")));
        EXPECT_EQ(campoV2(t, "DescricaoProdutoPara"), "CONTRAFILE RESFRIADO");
        EXPECT_EQ(campoV2(t, "UnidadeMaterial"), "CX");
        EXPECT_EQ(campoV2(t, "UnidadeEstoque"), "KG");
        EXPECT_EQ(t.RxMemoryData->FieldByName("QuantidadeConvertida").AsDecimal().toString(), QStringLiteral("24.000"));
        EXPECT_EQ(campoV2(t, "CodigoAlmoxarifado"), "2501");
        script.Expect("MessageBox", QStringLiteral("4711 - Material não existe ou está bloqueado!"), IDOK);
        t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("ProdutoPara"), QStringLiteral("4216"));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(campoV2(t, "ProdutoPara"), "");
        EXPECT_EQ(campoV2(t, "DescricaoProdutoPara"), "");
    }
    const std::pair<const char*, const char*> fatores[] = {{"0,3333", "3.333"}, {"2,5", "25.000"}, {"0", "0.000"}};
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    Tela& t = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
    t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
    informaCategoria(t, QStringLiteral("4210"));
    for (const auto& [fator, convertida] : fatores) {
        SCOPED_TRACE(fator);
        ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("FatorConversao"), QString::fromLatin1(fator)));
        EXPECT_EQ(t.RxMemoryData->FieldByName("QuantidadeConvertida").AsDecimal().toString(), QString::fromLatin1(convertida));
        EXPECT_EQ(t.RxMemoryData->FieldByName("QuantidadeCompra").AsDecimal().toString(), QStringLiteral("10.0000"));
    }
}

// The quantity the save writes: the document's quantity through the material's purchase factor,
// unless the category asks for the auxiliary stock quantity, which keeps the grid's.
TEST_F(ImportacaoXmlV2, TheSavedQuantityFollowsTheFactorUnlessTheCategoryAsksForTheAuxiliaryOne) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, informar_qtde_aux_mov_estoque) "
             "VALUES (4217, 'QTDE AUXILIAR', 1)");
    const struct {
        const char *categoria, *unidade, *esperada;
    } casos[] = {{"4210", "CX", "24"}, {"4210", "KG", "2"}, {"4217", "CX", "7.5"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.categoria) + " " + c.unidade);
        Tela& t = carregaOculta(fakes::DocumentoNFe({}), "NFE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        informaCategoria(t, QString::fromLatin1(c.categoria));
        EXPECT_EQ(t.retornaQtd(QStringLiteral("4210"), rtl::Decimal(2), rtl::Decimal::fromString(u"7.5"), QString::fromLatin1(c.unidade)).normalized(),
                  rtl::Decimal::fromString(QString::fromLatin1(c.esperada)));
    }
}

// The unit the save is about to write must be registered (in any case of letters).
TEST_F(ImportacaoXmlV2, AnUnregisteredUnitStopsWithItsMessage) {
    purchase::validaUnidadeMedida(QStringLiteral("4711"), QStringLiteral("cx"));
    script.Expect("MessageBox", QStringLiteral("4711 - Unidade de Medida informada não existe! Por Favor verifique!"), IDOK);
    EXPECT_THROW(purchase::validaUnidadeMedida(QStringLiteral("4711"), QStringLiteral("XQ")), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    ASSERT_FALSE(script.shown.empty());
    EXPECT_EQ(script.shown.back().caption, QStringLiteral("Nota Entrada"));
}

// An ICMS base reduction is taken only for ICMS 020 and 070; without an ICMS it asks for one.
TEST(ReducaoIcmsV2, IsTakenOnlyForTheReducedSituations) {
    const std::pair<const char*, const char*> casos[] = {
        {"020", ""},
        {"070", ""},
        {"", "Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"},
        {"000", "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"},
    };
    for (const auto& [icms, recusa] : casos) EXPECT_EQ(purchase::recusaReducaoIcms(QString::fromLatin1(icms)), QString::fromUtf8(recusa)) << icms;
}

// A material of direct application bought on the note's orders splits the item's value over the
// accounts and cost objects of the orders' requests, in the ratio of their values; the cents the
// rounding leaves go to the last share, and a second split changes nothing.
TEST_F(ImportacaoXmlV2, ADirectApplicationItemSplitsItsCostOverTheOrdersRequests) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, aplicacao_direta) "
             "VALUES ('4218', 'DETERGENTE INDUSTRIAL', 'CX', 'D', 1)");
    adminSql("INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) "
             "VALUES (9471, 'DT-1', '4218')");
    adminSql("INSERT INTO velmo_ger.empenho (codigo_empenho, descricao) VALUES (4218, 'LIMPEZA')");
    adminSql("INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (4218, 'ABATE'), (4219, 'DESOSSA'), (4220, 'EXPEDICAO')");
    adminSql("INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, valor_total) "
             "VALUES (4218, 2024, 15, '4218', 1, 100), (4219, 2024, 15, '4218', 1, 100), (4220, 2024, 15, '4218', 1, 100)");
    adminSql("INSERT INTO velmo_mat.processo_compra (ano_processo, numero_processo) VALUES (2024, 4218)");
    adminSql("INSERT INTO velmo_mat.solicitacao_compra (sequencial_solicitacao_compra, ano_processo, numero_processo, id_item_compra, "
             "codigo_material, tipo, codigo_empenho, codigo_objeto_custo) VALUES (4218, 2024, 4218, 4218, '4218', 2, 4218, 4218), "
             "(4219, 2024, 4218, 4219, '4218', 2, 4218, 4219), (4220, 2024, 4218, 4220, '4218', 2, 4218, 4220)");
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("DT-1")};
    nfe.pedidos = {QStringLiteral("2024/15")};
    Tela& t = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
    t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
    informaCategoria(t, QStringLiteral("4210"));
    EXPECT_EQ(campoV2(t, "AplicacaoDireta"), "1");
    auto partes = [&t] {
        std::vector<std::pair<std::string, std::string>> r;
        auto& c = *t.RxMDistribuicaoCusto;
        for (c.First(); !c.Eof(); c.Next())
            r.emplace_back(c.FieldByName("CodigoObjetoCusto").AsString().toStdString(), c.FieldByName("Valor").AsDecimal().toString().toStdString());
        return r;
    };
    const std::vector<std::pair<std::string, std::string>> esperadas{{"4218", "16.67"}, {"4219", "16.67"}, {"4220", "16.66"}};
    EXPECT_EQ(partes(), esperadas);
    t.distribuiCustoOrdemCompra(QStringLiteral("4218"));
    EXPECT_EQ(partes(), esperadas);
}

// The accounts a material may take (the lookup of the cost distribution's account): the one its
// group names, the ones its group lists, or, when the group allows every consumption account,
// every active one of the expense and investment groups. The cost objects of an account: the
// clerk's active ones, only those of the account's ledger account when it names more than one.
TEST_F(ImportacaoXmlV2, TheAccountAndCostObjectLookupsListWhatTheMaterialAndTheAccountAllow) {
    adminSql("INSERT INTO velmo_mat.grupo (codigo_familia, codigo_grupo, descricao, permite_todas_contas_consumo, codigo_empenho) VALUES "
             "(42, 1, 'TODAS', 1, NULL), (42, 2, 'UMA', 0, 13), (42, 3, 'LISTADAS', 0, NULL)");
    adminSql("INSERT INTO velmo_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_empenho) VALUES (42, 3, 12), (42, 3, 21)");
    adminSql("INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo) VALUES (4221, 'INATIVA', 991, 0)");
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_familia, codigo_grupo) VALUES "
             "('4221', 'TODAS', 'UN', 'D', 42, 1), ('4222', 'UMA', 'UN', 'D', 42, 2), ('4223', 'LISTADAS', 'UN', 'D', 42, 3)");
    // The clerk's active cost objects 4224, 4225 and 4228 (4226 inactive, 4227 another's);
    // account 4224's ledger account names one object, account 4225's two.
    adminSql("INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (4224, 'A', 1), (4225, 'B', 1), "
             "(4226, 'C', 0), (4227, 'D', 1), (4228, 'E', 1)");
    adminSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) VALUES (4224, 'VELMO_LOGIN', 'Faturista') "
             "ON CONFLICT DO NOTHING");
    adminSql("INSERT INTO velmo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) "
             "SELECT o, f.codigo_funcionario FROM velmo_rh.funcionario f, unnest(ARRAY[4224, 4225, 4226, 4228]) o WHERE f.username = 'VELMO_LOGIN'");
    adminSql("INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
             "(4224, 1, 4224, 'UM OBJETO'), (4225, 1, 4225, 'DOIS OBJETOS')");
    adminSql("INSERT INTO velmo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES "
             "(4224, 4225), (4225, 4224), (4225, 4227)");
    adminSql("INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_conta_contabil) VALUES (4224, 'UM', 4224), (4225, 'DOIS', 4225)");
    Tela& t = carregaOculta(fakes::DocumentoNFe({}), "NFE");
    t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
    informaCategoria(t, QStringLiteral("4210"));
    auto lista = [&](int tipo) {
        QStringList r;
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
            r = listadosV2(static_cast<Pesquisa&>(f));
            static_cast<Pesquisa&>(f).B_Cancela->Press();
        });
        EXPECT_EQ(t.pesquisaGrade(tipo), QString());
        EXPECT_TRUE(script.Done());
        r.sort();
        return r;
    };
    const std::pair<const char*, QStringList> contas[] = {{"4222", {"13"}}, {"4223", {"12", "21"}}};
    for (const auto& [material, esperadas] : contas) {
        ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("ProdutoPara"), QString::fromLatin1(material)));
        EXPECT_EQ(lista(8), esperadas) << material;
    }
    ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("ProdutoPara"), QStringLiteral("4221")));
    const QStringList todas = lista(8);
    for (const char* c : {"12", "13", "14", "21"}) EXPECT_TRUE(todas.contains(QString::fromLatin1(c))) << c;
    for (const char* c : {"31", "4221"}) EXPECT_FALSE(todas.contains(QString::fromLatin1(c))) << c;

    auto& custo = *t.RxMDistribuicaoCusto;
    const std::pair<int, QStringList> objetos[] = {{4224, {"4224", "4225", "4228"}}, {4225, {"4224"}}};
    for (const auto& [conta, esperados] : objetos) {
        custo.Append();
        custo.FieldByName("CodigoContaContabil").SetValue(conta);
        // A line with an account is posted with its value.
        custo.FieldByName("Valor").SetValue(1);
        custo.Post();
        EXPECT_EQ(lista(9), esperados) << conta;
    }
}

// The category button (and F3 on the category) searches the categories; the one chosen is
// written into the edit and left, which maps the items.
TEST_F(ImportacaoXmlV2, TheCategorySearchWritesTheChosenCategoryAndMapsTheItems) {
    fakes::NFe310 nfe;
    nfe.codigos = {QStringLiteral("AB-1020")};
    Tela& t = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
    t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
    script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) { escolheV2(static_cast<Pesquisa&>(f), QStringLiteral("4210")); });
    t.SetActiveControl(t.edt_CategoriaEntrada);
    t.PressKey(Qt::Key_F3);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(t.lblCategoria->text(), QStringLiteral("Compra de Insumos (XML)"));
    EXPECT_EQ(campoV2(t, "ProdutoPara"), "4210");
    EXPECT_EQ(t.SeqCategoriaEntrada().toLongLong(), 4210);
}

// On a CT-e the ICMS situation decides its rate: a taxed one (kind 1) is typed in, any other
// zeroes the rate and locks its column; on an NF-e the document's rate stays and is locked.
TEST_F(ImportacaoXmlV2, TheIcmsSituationDecidesWhetherItsRateIsTypedIn) {
    const struct {
        const char *especie, *icms, *aliquota;
        bool editavel;
    } casos[] = {{"CTE", "040", "0", false}, {"CTE", "000", "12", true}, {"NFE", "040", "12", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.especie) + " " + c.icms);
        Tela& t = c.especie[0] == 'C' ? carregaOculta(fakes::DocumentoCTe({}), "CTE") : carregaOculta(fakes::DocumentoNFe({}), "NFE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        informaCategoria(t, QStringLiteral("4210"));
        ASSERT_TRUE(t.cxGrid1DBBandedTableView1->EditCell(0, QStringLiteral("IcmsPara"), QString::fromLatin1(c.icms)));
        auto& g = *t.cxGrid1DBBandedTableView1;
        EXPECT_EQ(g.ColumnEditable(g.ColumnIndex(QStringLiteral("AliquotaIcms"))), c.editavel);
        EXPECT_EQ(t.RxMemoryData->FieldByName("AliquotaIcms").AsDecimal().normalized(), rtl::Decimal::fromString(QString::fromLatin1(c.aliquota)));
    }
}
