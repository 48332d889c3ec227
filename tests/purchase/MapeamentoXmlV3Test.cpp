// The third-generation import screen's item mapping as the clerk starts it (fixture and
// category 4850: ImportacaoXmlV3Clerk.h).
#include "purchase/ImportacaoXmlV3Clerk.h"

namespace mapeamentov3 {

// Each source of the own values, by the entry date against the automatic taxes' start.
TEST_F(MapeamentoXmlV3, EachSourceGivesTheRowsTheirOwnMaterialCfopSituationsAndRates) {
    const char* const parametro =
        "INSERT INTO velmo_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, unidade_medida, "
        "cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES "
        "(4851, 'Frete', 4851, 'KG', '060', 12, '03', 0, '70', 1.65, 7.6)";
    struct Caso {
        const char* nome;
        std::string sql;
        QByteArray xml;
        const char* especie;
        const char* data;
        const char* categoria;
        std::vector<Linha> esperado;
    } casos[] = {
        {"learned rows and the supplier's products", "", NFeTresItens(), "NFE", "16/12/2026", "4850",
         {{"4851", "1101", "090", "03", "70", "12", "0", "0", "0", "100", "12", "-/-/-"},
          {"4852", "1101", "090", "03", "70", "12", "0", "0", "0", "100", "12", "-/-/-"},
          {"", "1101", "090", "03", "70", "12", "0", "0", "0", "100", "12", "-/-/-"}}},
        {"the rules in force from the entry date", std::string("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-16';") +
                                                        kRegras + kRegrasIpiPisCofins,
         NFeTresItens(), "NFE", "16/12/2026", "4850",
         {{"4851", "1102", "010", "02", "50", "7", "4", "1.65", "7.6", "-", "-", "4861/4862/4863"},
          {"4852", "1102", "010", "02", "50", "7", "4", "1.65", "7.6", "-", "-", "4861/4862/4863"},
          {"", "1102", "010", "02", "50", "7", "4", "1.65", "7.6", "-", "-", "4861/4862/4863"}}},
        {"the day before the start: learned", std::string("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-16';") +
                                                   kRegras + kRegrasIpiPisCofins,
         NFeTresItens(), "NFE", "15/12/2026", "4850",
         {{"4851", "1101", "090", "03", "70", "12", "0", "0", "0", "100", "12", "-/-/-"},
          {"4852", "1101", "090", "03", "70", "12", "0", "0", "0", "100", "12", "-/-/-"},
          {"", "1101", "090", "03", "70", "12", "0", "0", "0", "100", "12", "-/-/-"}}},
        // The parameter stored as "Frete" is the CT-e's "FRETE"; its ICMS situation gives way to
        // the learned one, which, not taxed, leaves a freight no ICMS rate.
        {"the category's CT-e parameter", parametro, CTe(), "CTE", "16/12/2026", "4851",
         {{"4851", "2353", "090", "03", "70", "0", "0", "1.65", "7.6", "-", "-", "-/-/-"}}},
        {"the demo category's freight parameter", "", CTe(), "CTE", "16/12/2026", "4870",
         {{"4874", "", "090", "03", "70", "0", "0", "0", "0", "-", "-", "-/-/-"}}},
        {"a CT-e without parameter", "", CTe(), "CTE", "16/12/2026", "4851",
         {{"", "2353", "090", "03", "", "12", "0", "0", "0", "850", "0", "-/-/-"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL;"
                 "DELETE FROM velmo_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada IN (4850, 4851);"
                 "DELETE FROM velmo_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = 4861;"
                 "DELETE FROM velmo_fis.parametro_imp_ent_ipi WHERE id_parametro_imp_ent_ipi = 4862;"
                 "DELETE FROM velmo_fis.parametro_imp_ent_piscofins WHERE id_parametro_imp_ent_piscofins = 4863;");
        if (!c.sql.empty()) adminSql(c.sql);
        abre(c.xml, c.especie, [&](TelaV3& t) {
            informa(t, c.data, c.categoria);
            EXPECT_EQ(linhas(t), c.esperado);
            EXPECT_EQ(t.old_Categoria, std::stod(c.categoria));
        });
        EXPECT_TRUE(script.Done());
    }
}

struct Valores {
    std::string liquido, frete, ipi, aliqPis, basePis, valorPis, aliqCofins, baseCofins, valorCofins, cofinsPara;
    bool operator==(const Valores&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Valores& v) {
        return o << v.liquido << ' ' << v.frete << ' ' << v.ipi << ' ' << v.aliqPis << ' ' << v.basePis << ' ' << v.valorPis << ' '
                 << v.aliqCofins << ' ' << v.baseCofins << ' ' << v.valorCofins << ' ' << v.cofinsPara;
    }
};

// An item's values: net of discount, with other expenses and its IPI (which the PIS base takes,
// the COFINS base not); freight never enters. A default PIS/COFINS rate of the mapping replaces
// the document's and takes the value from the base; a default of 0 keeps the document's.
TEST_F(MapeamentoXmlV3, NetValuesIPIAndTheMappingsDefaultPisCofinsRates) {
    adminSql("UPDATE velmo_fis.situacao_tributaria_pis_cofins SET aliq_pis_nao_cumulativo = 1.65, aliq_cofins_nao_cumulativo = 0 "
             "WHERE codigo_situacao_pis_cofins = '50';"
             "UPDATE velmo_fis.empresa SET incidencia_trib_pis_cofins = NULL WHERE codigo_empresa = 1");
    fakes::NFe400 n;
    n.itens = 3;
    n.valores = {QStringLiteral("<vFrete>7.00</vFrete><vDesc>10.00</vDesc><vOutro>5.00</vOutro>"), QStringLiteral("<vFrete>3.00</vFrete>"),
                 QString()};
    n.ipi = {QStringLiteral("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>95.00</vBC><pIPI>10.00</pIPI><vIPI>9.50</vIPI></IPITrib></IPI>")};
    const QString pis = QStringLiteral("<PISAliq><CST>01</CST><vBC>95.00</vBC><pPIS>0.65</pPIS><vPIS>0.62</vPIS></PISAliq>");
    const QString cofins = QStringLiteral("<COFINSAliq><CST>01</CST><vBC>95.00</vBC><pCOFINS>3.00</pCOFINS><vCOFINS>2.85</vCOFINS></COFINSAliq>");
    n.pis = {pis, pis};
    n.cofins = {cofins, cofins};
    abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4850");
        std::vector<Valores> r;
        auto& d = *t.RxMemoryData;
        for (d.First(); !d.Eof(); d.Next())
            r.push_back({numero(d, "ProdutoValorLiquido"), numero(d, "ValorFrete"), numero(d, "ValorIPI"), numero(d, "AliquotaPis"),
                         numero(d, "BaseCalculoPIS"), numero(d, "ValorPIS"), numero(d, "AliquotaCofins"), numero(d, "BaseCalculoCofins"),
                         numero(d, "ValorCofins"), d.FieldByName("CofinsPara").AsString().toStdString()});
        EXPECT_EQ(r, (std::vector<Valores>{
                         // 100 - 10 + 5 + IPI 9.50; the default PIS 1.65 over the document's base 95, plus the IPI.
                         {"104.5", "7", "9.5", "1.65", "104.5", "1.57", "3", "95", "2.85", "50"},
                         {"100", "3", "-", "1.65", "95", "1.57", "3", "95", "2.85", "50"},
                         // Not taxed: no base of its own, the default takes the net value.
                         {"100", "-", "-", "0", "-", "-", "0", "-", "-", "70"}}));
        EXPECT_TRUE(t.permiteAlterarAliqPISCOFINS);
    });
}

// An item without IPI situation takes the one of the newest earlier entry of its supplier,
// material and entry CFOP; an item with its own IPI keeps the mapping's.
TEST_F(MapeamentoXmlV3, AnItemWithoutIPISituationTakesTheNewestEarlierEntrysOne) {
    adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, data_entrada, codigo_fornecedor) VALUES "
             "(4864, DATE '2024-06-10', 9471), (4865, DATE '2024-01-10', 9471), (4866, DATE '2024-09-10', 9471), "
             // Another supplier's newer entry and one of no date do not count before the dated ones.
             "(4868, DATE '2024-12-10', 2501), (4869, NULL, 9471);"
             "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_natureza_operacao, "
             "situacao_ipi) VALUES (4864, 4864, '4851', 1101, '02'), (4865, 4865, '4851', 1101, '49'), "
             "(4866, 4866, '4851', 2101, '05'), (4867, 4866, '4852', 1101, '04'), (4868, 4868, '4851', 1101, '99'), "
             "(4869, 4869, '4851', 1101, '98')");
    fakes::NFe400 n;
    n.itens = 2;
    n.ipi = {QString(), QStringLiteral("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>0.00</pIPI><vIPI>0.00</vIPI></IPITrib></IPI>")};
    abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4850");
        auto& d = *t.RxMemoryData;
        std::vector<std::string> ipi;
        for (d.First(); !d.Eof(); d.Next()) ipi.push_back(d.FieldByName("IpiDe").AsString().toStdString() + ">" + d.FieldByName("IpiPara").AsString().toStdString());
        EXPECT_EQ(ipi, (std::vector<std::string>{">02", "50>00"}));
    });
}

// Automatic taxes in force and no ICMS rule for the states: the clerk reads the two-part text, no
// row stays, and once the rule exists confirming the category again maps every item.
TEST_F(MapeamentoXmlV3, AMissingRuleStopsTheMappingWithItsTextAndTheCategoryMayBeConfirmedAgain) {
    adminSql(std::string("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-16';") + kRegrasIpiPisCofins);
    abre(NFeTresItens(), "NFE", [&](TelaV3& t) {
        QString erro;
        esperaErro(erro);
        informa(t, "16/12/2026", "4850");
        // The error form shows each CR as a line of its own.
        EXPECT_EQ(erro.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'),
                  QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \n"
                                 "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \n"
                                 " Produto: 4851 - PRODUTO 1\n Categoria: 4850 - COMPRA XML V3\n UF Origem: PR\n UF Destino: SP\n"
                                 " Natureza: 0\n Enquadramento: Nulo\n Data Entrada: 16/12/2026"));
        EXPECT_TRUE(t.RxMemoryData->IsEmpty());
        EXPECT_EQ(t.old_Categoria, 0);
        adminSql(kRegras);
        t.SetActiveControl(t.edt_CategoriaEntrada);
        t.SetActiveControl(t.edt_Data);
        EXPECT_EQ(t.RxMemoryData->RecordCount(), 3);
        EXPECT_EQ(linhas(t).back(), (Linha{"", "1102", "010", "02", "50", "7", "4", "1.65", "7.6", "-", "-", "4861/4862/4863"}));
    });
    EXPECT_TRUE(script.Done());
}

// The unattended freight entry meets the same missing rule: the same text reaches its caller and
// no dialog opens.
TEST_F(MapeamentoXmlV3, UnattendedTheMissingRuleRaisesTheSameTextWithoutADialog) {
    adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-12-16'");
    TelaV3& t = le(CTe(), "CTE");
    velmo::telas::ImportaXmlCTe pedido;
    pedido.codigoEmpresa = demo::Empresa;
    pedido.ufEmpresa = QStringLiteral("SP");
    pedido.especie = QStringLiteral("CTE");
    pedido.xml = QString::fromUtf8(CTe());
    pedido.dataEmissao = QDate(2026, 12, 15);
    pedido.dataEntrada = QDate(2026, 12, 16);
    pedido.categoriaEntrada = 4851;
    try {
        t.ImportaCTe(pedido);
        ADD_FAILURE() << "the entry went on";
    } catch (const std::exception& e) {
        EXPECT_EQ(ExceptionMessage(e), QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \r"
                                                      "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r"
                                                      " Produto:  - FRETE\r Categoria: 4851 - FRETE XML V3\r UF Origem: PR\r UF Destino: SP\r"
                                                      " Natureza: 0\r Enquadramento: Nulo\r Data Entrada: 16/12/2026"));
    }
    EXPECT_TRUE(script.shown.empty());
    EXPECT_TRUE(t.RxMemoryData->IsEmpty());
}

// A CT-e without parameter: its IPI texts are "053" at 0, its PIS and COFINS are cleared.
TEST_F(MapeamentoXmlV3, ACTeWithoutParameterEntersAsIPI053AndNoPisCofins) {
    abre(CTe(), "CTE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4851");
        auto& d = *t.RxMemoryData;
        d.First();
        EXPECT_EQ(t.CstIPI, QStringLiteral("053"));
        EXPECT_TRUE(t.CstPIS.isEmpty() && t.CstCOFINS.isEmpty());
        EXPECT_TRUE(d.FieldByName("IpiDe").AsString().isEmpty());
        EXPECT_TRUE(d.FieldByName("CofinsDe").AsString().isEmpty());
        for (const char* c : {"ValorPIS", "ValorCofins", "BaseCalculoPIS", "BaseCalculoCofins", "ValorIPI", "BaseCalculoIPI"})
            EXPECT_EQ(numero(d, c), "0") << c;
    });
}

// Two CT-e of categories that know no freight yet each learn their parameter when saved; a second
// CT-e of a category that learned it learns nothing, and its mapping finds what was learned.
TEST_F(MapeamentoXmlV3, EachSavedCTeOfACategoryWithoutItLearnsTheFreightParameterOnce) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (4852, 'FRETE XML V3 B')");
    platform::db::Params item;
    for (auto [nome, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"CODIGO_MATERIAL", 4851}, {"CODIGO_UNIDADE_MEDIDA", "KG"}, {"CODIGO_SITUACAO_TRIBUTARIA", "090"}, {"ALIQUOTA_ICMS_NFE", "12"},
             {"SITUACAO_TRIBUTARIA_IPI", "03"}, {"ALIQUOTA_IPI_NFE", "0"}, {"SITUACAO_TRIBUTARIA_PIS", "70"}, {"ALIQUOTA_PIS", "0"},
             {"ALIQUOTA_COFINS", "0"}})
        item.add(QString::fromLatin1(nome)).setValue(valor);
    const std::pair<const char*, const char*> salvas[] = {{"4851", "4851|FRETE"}, {"4852", "4851|FRETE,4852|FRETE"}, {"4851", "4851|FRETE,4852|FRETE"}};
    for (const auto& [cat, aprendidos] : salvas) {
        const char* categoria = cat;
        SCOPED_TRACE(categoria);
        abre(CTe(), "CTE", [&](TelaV3& t) {
            informa(t, "16/12/2026", categoria);
            t.gravaParametrosCte(item);
        });
        EXPECT_EQ(Sql("SELECT string_agg(concat_ws('|', sequencial_categoria_entrada, material_descricao_de), ',' ORDER BY 1) "
                      "FROM velmo_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada IN (4851, 4852)",
                      {})
                      .Text(),
                  QString::fromLatin1(aprendidos));
    }
    abre(CTe(), "CTE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4852");
        EXPECT_EQ(t.RxMemoryData->FieldByName("ProdutoPara").AsString(), QStringLiteral("4851"));
    });
}

// The entry CFOPs a row may take: an NF-e by its document CFOP's first digit; a CT-e by the
// states, a freight within the company's state as interstate only where the category says so.
TEST_F(MapeamentoXmlV3, TheEntryCfopsOfARowFollowTheOperationsDirection) {
    adminSql("INSERT INTO velmo_mat.categoria_excecao_uf_cfop (sequencial_categoria_entrada, uf) VALUES (4851, 'PR')");
    struct Caso {
        const char* nome;
        const char* especie;
        const char* cfopDe;
        const char* uf;
        const char* ufDestinatario;
        int interestadual;
        bool existe;
        const char* prefixo;
    } casos[] = {
        {"NF-e of the state", "NFE", "5101", "PR", "PR", 0, true, "1"},
        {"NF-e interstate", "NFE", "6101", "PR", "SP", 0, true, "2"},
        {"NF-e abroad", "NFE", "7101", "EX", "SP", 0, true, "3"},
        {"NF-e of no direction", "NFE", "1101", "PR", "SP", 0, false, ""},
        {"CT-e interstate", "CTE", "6353", "PR", "SP", 0, true, "2"},
        {"CT-e from abroad", "CTE", "7358", "EX", "SP", 0, true, "3"},
        {"CT-e of the state", "CTE", "5353", "PR", "PR", 0, true, "1"},
        {"CT-e of the state, the category's exception", "CTE", "5353", "PR", "PR", 1, true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TelaV3& t = le(std::string(c.especie) == "NFE" ? NFeTresItens() : CTe(), c.especie);
        velmo::ImportacaoXMLEmAndamento = true;
        t.HabilitaDesabilitaImpostoEntradaAutomatico();
        t.CarregaDadosNotaFiscal();
        t.edt_Data->SetDate(QDate(2026, 12, 16));
        t.edt_CategoriaEntrada->setText(QStringLiteral("4851"));
        t.edt_CategoriaEntradaExit(t.edt_CategoriaEntrada);
        t.UF = QString::fromLatin1(c.uf);
        t.UfDestinatario = QString::fromLatin1(c.ufDestinatario);
        t.vPermiteTrasporteInterestadual = c.interestadual;
        auto& d = *t.RxMemoryData;
        d.First();
        d.Edit();
        d.FieldByName("CfopDe").SetValue(QString::fromLatin1(c.cfopDe));
        d.Post();
        t.DefineRegraCFOP();
        const bool cte = std::string(c.especie) == "CTE";
        EXPECT_EQ(cte ? t.ExisteRegraCTE : t.ExisteRegraNFE, c.existe);
        EXPECT_EQ(cte ? t.SQLRegraCFOPCTEPrefixo : t.SQLRegraCFOPNFEPrefixo, QString::fromLatin1(c.prefixo));
        if (!c.existe) continue;
        // The lookup text lists the entry operations of that prefix only.
        Sql lista(cte ? t.SQLRegraCFOPCTE.toUtf8().constData() : t.SQLRegraCFOPNFE.toUtf8().constData(),
                  {{"PREFIXO", cte ? t.SQLRegraCFOPCTEPrefixo : t.SQLRegraCFOPNFEPrefixo}, {"CFOP", QVariant()}});
        QSet<QChar> primeiros;
        for (auto& q = lista.Open(); !q.Eof(); q.Next()) primeiros.insert(q.Fields(0).AsString().at(0));
        if (*c.prefixo)
            EXPECT_EQ(primeiros, QSet<QChar>{QChar::fromLatin1(*c.prefixo)});
        else
            EXPECT_GT(primeiros.size(), 1);
    }
}

// The demo as the clerk opens it by the screen's name: the stored NF-e 4.00 of the demo supplier
// in the demo category, mapped from the rules since the automatic taxes' start and from what the
// category learned before it.
class MapeamentoXmlV3Demo : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_mapeamento_xml_v3_demo_");
        purchase::RegistraNotaEntradaDeParaV3();
    }
};

TEST_F(MapeamentoXmlV3Demo, TheDemoNFeMapsItsThreeItemsByTheEntryDate) {
    const struct {
        const char* data;
        std::vector<Linha> esperado;
    } casos[] = {
        {"16/12/2026",
         {{"4871", "1102", "000", "03", "70", "12", "0", "0", "0", "-", "-", "4870/4870/4870"},
          {"4872", "1102", "000", "03", "70", "12", "0", "0", "0", "-", "-", "4870/4870/4870"},
          {"4873", "1102", "000", "03", "70", "12", "0", "0", "0", "-", "-", "4870/4870/4870"}}},
        {"31/12/2025",
         {{"4871", "1101", "090", "03", "70", "12", "0", "0", "0", "400", "48", "-/-/-"},
          {"4872", "1101", "090", "03", "70", "12", "0", "0", "0", "400", "48", "-/-/-"},
          {"4873", "1101", "060", "03", "70", "0", "0", "0", "0", "-", "-", "-/-/-"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data);
        script.Expect("InputQuery", QStringLiteral("Chave de acesso do documento"), QStringLiteral("41261211222333000181550010000452011000452011"));
        script.Expect("MessageDlg", QStringLiteral("Foi localizado um título de adiantamento"), int(mrNo));
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
            auto& t = static_cast<TelaV3&>(f);
            informa(t, c.data, "4870");
            EXPECT_EQ(linhas(t), c.esperado);
            EXPECT_EQ(t.lblCategoria->text(), QStringLiteral("Compra de Carnes (XML 4.00)"));
            t.B_Sair->Press();
        });
        EXPECT_TRUE(ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3)));
        EXPECT_TRUE(script.Done());
    }
}

}  // namespace mapeamentov3
