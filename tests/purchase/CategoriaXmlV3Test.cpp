// The third-generation import screen's entry category and its items' materials as the clerk
// gives them (fixture and category 4850: ImportacaoXmlV3Clerk.h): what a category switches and
// shows, what a second category keeps, the automatic-tax columns by the entry date, and the
// material cascade's refusals in both modes.
#include "fixtures/Grade.h"
#include "purchase/ImportacaoXmlV3Clerk.h"

namespace mapeamentov3 {

namespace {

std::string grupos(TelaV3& t) {
    std::string r;
    for (GroupBox* g : {t.gbBoletimOcorrencia, t.gbContratoDespesas, t.gbOrdemCompra, t.gbOrdemCompraAnimais, t.GRB_RegraFinanceira})
        if (g->isVisibleTo(&t)) r += (r.empty() ? "" : " ") + g->objectName().toStdString();
    return r;
}

bool editavel(TelaV3& t, const char* coluna) {
    auto& g = *t.cxGrid1DBBandedTableView1;
    return g.ColumnEditable(g.ColumnIndex(QString::fromLatin1(coluna)));
}

bool visivel(TelaV3& t, const char* coluna) {
    auto& g = *t.cxGrid1DBBandedTableView1;
    return g.Columns()[g.ColumnIndex(QString::fromLatin1(coluna))].Visible;
}

}  // namespace

TEST_F(MapeamentoXmlV3, ACategorysSwitchesCreditsColumnsAndGroupsOfLinkedDocuments) {
    struct Caso {
        const char* nome;
        const char* colunas;  // the category's switches
        const char* devolucaoFinanceira;
        const char* data;
        std::string grupos;
        int boletim, contrato, animais;
        int apontamento, servico, interestadual, creditaIcms, creditaIpi;
        bool caixas, quantidades;
    } casos[] = {
        {"purchase orders", "credita_icms = 1", nullptr, "16/12/2026", "gbOrdemCompra", 0, 0, 0, 0, 0, 0, 1, 0, false, false},
        {"bulletin, no new financial rule", "solicitar_boletim_ocorrencia = 1", nullptr, "16/12/2026", "gbBoletimOcorrencia", 1, 0, 0, 0, 0, 0,
         0, 0, false, false},
        {"bulletin on the new rule's first day", "solicitar_boletim_ocorrencia = 1", "2025-03-01", "01/03/2025",
         "gbBoletimOcorrencia GRB_RegraFinanceira", 1, 0, 0, 0, 0, 0, 0, 0, false, false},
        {"bulletin the day before", "solicitar_boletim_ocorrencia = 1", "2025-03-01", "28/02/2025", "gbBoletimOcorrencia", 1, 0, 0, 0, 0,
         0, 0, 0, false, false},
        {"expense contract", "contrato_despesa = 1", nullptr, "16/12/2026", "gbContratoDespesas", 0, 1, 0, 0, 0, 0, 0, 0, false, false},
        {"contract and cattle orders", "contrato_despesa = 1, exige_ordem_compra_animais = 1", nullptr, "16/12/2026",
         "gbOrdemCompraAnimais", 0, 1, 1, 0, 0, 0, 0, 0, false, false},
        {"bulletin and cattle orders", "solicitar_boletim_ocorrencia = 1, exige_ordem_compra_animais = 1", "2025-03-01", "16/12/2026",
         "gbOrdemCompraAnimais", 0, 0, 1, 0, 0, 0, 0, 0, false, false},
        {"a return in boxes", "devolucao = 1, utiliza_quantidade_caixa = 1, realizar_apontamento_ret_rem = 1, servicos = 1, "
                              "permitir_transp_interestadual = 1, credita_icms = 1, credita_ipi = 1",
         nullptr, "16/12/2026", "gbOrdemCompra", 0, 0, 0, 1, 1, 1, 1, 1, true, true},
        {"a complement", "nota_complemento = 1", nullptr, "16/12/2026", "gbOrdemCompra", 0, 0, 0, 0, 0, 0, 0, 0, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 0, contrato_despesa = 0, "
                             "exige_ordem_compra_animais = 0, devolucao = 0, utiliza_quantidade_caixa = 0, "
                             "realizar_apontamento_ret_rem = 0, servicos = 0, permitir_transp_interestadual = NULL, "
                             "nota_complemento = 0, credita_icms = NULL, credita_ipi = NULL WHERE id_categoria_nota_entrada = 4850;"
                             "UPDATE velmo_mat.categoria_nota_entrada SET ") +
                 c.colunas + " WHERE id_categoria_nota_entrada = 4850;" + "UPDATE velmo.config_velmo SET inicio_nova_dev_financeira = " +
                 (c.devolucaoFinanceira ? std::string("DATE '") + c.devolucaoFinanceira + "'" : std::string("NULL")));
        abre(NFeTresItens(), "NFE", [&](TelaV3& t) {
            informa(t, c.data, "4850");
            EXPECT_EQ(t.RxMemoryData->RecordCount(), 3);
            EXPECT_EQ(t.lblCategoria->text(), QStringLiteral("COMPRA XML V3"));
            EXPECT_EQ(grupos(t), c.grupos);
            EXPECT_EQ((std::vector<int>{t.solicita_boletim_ocorrencia, t.contrato_despesa, t.ordem_compra_animais}),
                      (std::vector<int>{c.boletim, c.contrato, c.animais}));
            EXPECT_EQ((std::vector<int>{t.vRealizaApontamentoRetornoNotaRemessa, t.vCategoriaServico, t.vPermiteTrasporteInterestadual,
                                        t.V_Categoria_CreditaICMS, t.V_Categoria_CreditaIPI}),
                      (std::vector<int>{c.apontamento, c.servico, c.interestadual, c.creditaIcms, c.creditaIpi}));
            EXPECT_EQ(visivel(t, "QtdeCxPc"), c.caixas);
            EXPECT_EQ(editavel(t, "QuantidadeConvertida"), c.quantidades);
            EXPECT_EQ(editavel(t, "QuantidadeCompra"), c.quantidades);
            EXPECT_FALSE(t.lbPreenchimento->isVisibleTo(&t));
        });
        EXPECT_TRUE(script.Done());
    }
}

// Automatic taxes from 2026-12-16: the entry of the day before maps from the learned rows with
// the tax columns open; an entry of that day from the rules, the twelve columns read-only.
TEST_F(MapeamentoXmlV3, TheEntryDateSwitchesTheTwelveTaxColumnsWithTheRules) {
    adminSql(std::string("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-16';") + kRegras + kRegrasIpiPisCofins);
    struct Caso {
        const char* data;
        bool automatico;
        const char* cfop;
    };
    for (const Caso& c : {Caso{"15/12/2026", false, "1101"}, Caso{"16/12/2026", true, "1102"}}) {
        const char* data = c.data;
        const bool automatico = c.automatico;
        const char* cfop = c.cfop;
        SCOPED_TRACE(data);
        abre(NFeTresItens(), "NFE", [&](TelaV3& t) {
            informa(t, data, "4850");
            EXPECT_EQ(t.vImpostoEntradaAutomatico, automatico);
            EXPECT_EQ(t.btnVisualizaRegrasImpostos->isVisibleTo(&t), automatico);
            EXPECT_EQ(t.RxMemoryData->FieldByName("CfopPara").AsString(), QString::fromLatin1(cfop));
            for (const char* c : {"CfopPara", "IcmsPara", "AliquotaIcms", "IpiPara", "AliquotaIPI", "CofinsPara", "AliquotaPis", "AliquotaCofins"})
                EXPECT_EQ(editavel(t, c), !automatico) << c;
            for (const char* c : {"CfopDe", "IcmsDe", "IpiDe", "CofinsDe"}) EXPECT_FALSE(editavel(t, c)) << c;
            // Clearing the date puts the rules out of force: the codes open again.
            t.SetActiveControl(t.edt_Data);
            t.edt_Data->TypeText(QString());
            EXPECT_FALSE(t.vImpostoEntradaAutomatico);
            EXPECT_TRUE(editavel(t, "CfopPara"));
        });
    }
}

// A second category keeps what the first mapped (the clerk may have edited it) and takes back
// the permission the first's default rates gave; an unknown one is refused with the field focused.
TEST_F(MapeamentoXmlV3, ASecondCategoryKeepsTheRowsAndAnUnknownOneIsRefused) {
    adminSql("UPDATE velmo_fis.situacao_tributaria_pis_cofins SET aliq_pis_nao_cumulativo = 1.65 WHERE codigo_situacao_pis_cofins = '70'");
    abre(NFeTresItens(), "NFE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4850");
        ASSERT_TRUE(t.permiteAlterarAliqPISCOFINS);
        const std::vector<Linha> mapeadas = linhas(t);
        informa(t, "16/12/2026", "4851");
        EXPECT_EQ(linhas(t), mapeadas);
        EXPECT_FALSE(t.permiteAlterarAliqPISCOFINS);
        EXPECT_EQ(t.SeqCategoriaEntrada().toLongLong(), 4851);
        EXPECT_EQ(t.lblCategoria->text(), QStringLiteral("FRETE XML V3"));
        QString erro;
        esperaErro(erro);
        informa(t, "16/12/2026", "4899");
        EXPECT_TRUE(erro.contains(QStringLiteral("Categoria de entrada não cadastrada"))) << erro.toStdString();
        EXPECT_EQ(t.ActiveControl(), t.edt_CategoriaEntrada);
        EXPECT_TRUE(t.lblCategoria->text().isEmpty());
        EXPECT_EQ(linhas(t), mapeadas);
    });
    EXPECT_TRUE(script.Done());
}

// A material typed in the grid: a blocked one is cleared without a word; its units and factor
// follow the supplier's unit in any case; a purchase unit it does not convert is refused, shown
// to the clerk and raised while unattended, and the unit stays.
TEST_F(MapeamentoXmlV3, TheMaterialTypedInTheGridFillsItsUnitsOrIsRefused) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) VALUES "
             "('4853', 'CUPIM BLOQUEADO', 'KG', 'B', 2501)");
    fakes::NFe400 n;
    n.codigos = {QStringLiteral("ZZ-1")};
    abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4850");
        auto& g = *t.cxGrid1DBBandedTableView1;
        auto& d = *t.RxMemoryData;
        auto s = [&d](const char* c) { return d.FieldByName(QString::fromLatin1(c)).AsString().toStdString(); };
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("ProdutoPara"), QStringLiteral("4853")));
        EXPECT_EQ(s("ProdutoPara"), "");
        EXPECT_EQ(s("DescricaoProdutoPara"), "");
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("ProdutoPara"), QStringLiteral("4852")));
        EXPECT_EQ(s("DescricaoProdutoPara"), "MAMINHA RESFRIADA");
        EXPECT_EQ(s("UnidadeMaterial"), "KG");
        EXPECT_EQ(s("UnidadeEstoque"), "KG");
        // Boxes of 0.3333 KG: 10 boxes are 3.333 KG.
        g.EditCell(0, QStringLiteral("UnidadeMaterial"), QStringLiteral("CX"));
        EXPECT_EQ(s("UnidadeMaterial"), "CX");
        script.Expect("MessageBox", QStringLiteral("Unidade de Medida não cadastrada para este material!"), IDOK);
        g.EditCell(0, QStringLiteral("UnidadeMaterial"), QStringLiteral("UN"));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(s("UnidadeMaterial"), "CX");
        ASSERT_FALSE(script.shown.empty());
        EXPECT_EQ(script.shown.back().caption, QStringLiteral("Atenção"));
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("information"));
        // Unattended the same refusal reaches the caller.
        velmo::ImportacaoXMLEmAndamento = true;
        d.Edit();
        try {
            d.FieldByName("UnidadeMaterial").SetValue(QStringLiteral("UN"));
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_EQ(ExceptionMessage(e), QStringLiteral("Unidade de Medida não cadastrada para este material!"));
        }
        velmo::ImportacaoXMLEmAndamento = false;
        d.Cancel();
    });
}

// The "Aplicação Direta" mark may be ticked on a stocked material's row only: a direct-application
// material's row keeps its mark.
TEST_F(MapeamentoXmlV3, OnlyAStockedMaterialsRowMayTakeTheDirectApplicationMark) {
    adminSql("UPDATE velmo_mat.material SET aplicacao_direta = 1 WHERE codigo_material = '4852'");
    fakes::NFe400 n;
    n.itens = 2;
    abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4850");
        auto& g = *t.cxGrid1DBBandedTableView1;
        const int coluna = g.ColumnIndex(QStringLiteral("AplicacaoDireta"));
        for (const auto& [linha, marca, fixa] : {std::tuple{0, 0, false}, std::tuple{1, 1, true}, std::tuple{0, 0, false}}) {
            testes::clicaCelula(&g, linha, 1);
            EXPECT_EQ(t.RxMemoryData->FieldByName("AplicacaoDireta").AsInteger(), marca) << linha;
            EXPECT_EQ(g.ColumnCheckReadOnly(coluna), fixa) << linha;
        }
    });
}

// The supplier's unit written in small letters still finds the material's conversion: the
// purchase unit and the factor are that unit's, and the stock quantity rounds half to even.
TEST_F(MapeamentoXmlV3, ASupplierUnitInSmallLettersFindsTheConversion) {
    fakes::NFe400 n;
    n.codigos = {QStringLiteral("AB-2")};
    QByteArray xml = fakes::DocumentoNFe400(n);
    xml.replace("<uCom>KG</uCom><qCom>10.0000</qCom>", "<uCom>cx</uCom><qCom>3.0000</qCom>");
    abre(xml, "NFE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4850");
        auto& d = *t.RxMemoryData;
        EXPECT_EQ(d.FieldByName("UnidadeMaterial").AsString(), QStringLiteral("CX"));
        EXPECT_EQ(d.FieldByName("FatorConversao").AsDecimal(), rtl::Decimal::fromString(QStringLiteral("0.3333")));
        EXPECT_EQ(d.FieldByName("QuantidadeConvertida").AsDecimal().toString(), QStringLiteral("1.000"));
    });
}

}  // namespace mapeamentov3
