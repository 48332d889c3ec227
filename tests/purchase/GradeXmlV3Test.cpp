// The third-generation import screen's checks of the codes the clerk types in the item grid
// (fixture and category 4850: ImportacaoXmlV3Clerk.h; company 1 is in PR): the entry CFOP and
// its direction, the situations, the rate columns a CT-e's situation opens, the remittance note
// and the warehouse allowed for a material.
#include "purchase/ImportacaoXmlV3Clerk.h"

namespace mapeamentov3 {

namespace {

// The situations the cases type: taxed with rates, taxed without, not taxed.
const char kSituacoes[] =
    "INSERT INTO velmo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao, "
    "aliq_pis_nao_cumulativo, aliq_pis_cumulativo, aliq_cofins_nao_cumulativo, aliq_cofins_cumulativo) VALUES "
    "('P1', 'TRIBUTADA', 'E', 1, NULL, 1.65, 7.6, 3), ('P2', 'TRIBUTADA SEM ALIQUOTA', 'E', 1, NULL, NULL, NULL, NULL), "
    "('P3', 'ISENTA', 'E', 3, NULL, NULL, NULL, NULL);"
    "INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_reducao, descricao, codigo_tipo_tributacao) "
    "VALUES ('T01', 0, 'TRIBUTADA', 1), ('T03', 0, 'ISENTA', 3) ON CONFLICT DO NOTHING;";

std::string s(TelaV3& t, const char* c) { return t.RxMemoryData->FieldByName(QString::fromLatin1(c)).AsString().toStdString(); }

bool editavel(TelaV3& t, const char* coluna) {
    auto& g = *t.cxGrid1DBBandedTableView1;
    return g.ColumnEditable(g.ColumnIndex(QString::fromLatin1(coluna)));
}

QString direcao(const char* cfop, const char* onde) {
    return QStringLiteral(" - O CFOP informado ") + QString::fromLatin1(cfop) +
           QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização ") +
           QString::fromUtf8(onde) + QStringLiteral("! Por favor, verifique!");
}

}  // namespace

// The entry CFOP typed over the document's: NF-e by the supplier's CFOP's first digit, CT-e by
// the supplier's and the company's states, the category's exception freeing any direction. A
// wrong direction tells why; a right one not registered is refused as unknown; either keeps the
// row's old CFOP.
TEST_F(MapeamentoXmlV3, TheEntryCfopTypedIsCheckedForItsDirection) {
    adminSql("INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, operacao, nome) VALUES "
             "(1101, 'DE', 'Compra para industrialização', 'E', 'COMPRA'), (1353, 'DE', 'Frete dentro do estado', 'E', 'FRETE DE') "
             "ON CONFLICT DO NOTHING;"
             "UPDATE velmo_mat.categoria_nota_entrada SET permitir_transp_interestadual = 1 WHERE id_categoria_nota_entrada = 4851;");
    const QString invalido = QStringLiteral("CFOP Inválido, ou não cadastrado!");
    struct Caso {
        const char* nome;
        const char* especie;  // "NFE" or "CTE"
        const char* cfopDe;   // the NF-e item's CFOP
        const char* ufFornecedor;
        bool excecao;
        const char* digitado;
        QString mensagem;  // empty: taken
    } casos[] = {
        {"NF-e 5: a 1 registered", "NFE", "5101", "PR", false, "1101", {}},
        {"NF-e 5 asks for 1", "NFE", "5101", "PR", false, "2999", direcao("2999", "Dentro do Estado")},
        {"NF-e 5, a 1 unknown", "NFE", "5101", "PR", false, "1999", invalido},
        {"NF-e 6 asks for 2", "NFE", "6101", "PR", false, "1999", direcao("1999", "Fora do Estado")},
        {"NF-e 7 asks for 3", "NFE", "7101", "PR", false, "1999", direcao("1999", "em Exportação")},
        {"NF-e 7, a 3 unknown", "NFE", "7101", "PR", false, "3999", invalido},
        {"NF-e 1: any direction", "NFE", "1101", "PR", false, "2999", invalido},
        {"NF-e 2: any direction", "NFE", "2101", "PR", false, "3999", invalido},
        {"NF-e 3: any direction", "NFE", "3101", "PR", false, "1999", invalido},
        {"CT-e same state: a 1 registered", "CTE", nullptr, "PR", false, "1353", {}},
        {"CT-e same state asks for 1", "CTE", nullptr, "PR", false, "2999", direcao("2999", "Dentro do Estado")},
        {"CT-e other state asks for 2", "CTE", nullptr, "SC", false, "1999", direcao("1999", "Fora do Estado")},
        {"CT-e other state: a 2 registered", "CTE", nullptr, "SC", false, "2353", {}},
        {"CT-e from abroad asks for 2", "CTE", nullptr, "EX", false, "1999", direcao("1999", "Fora do Estado")},
        {"CT-e same state, exception: any", "CTE", nullptr, "PR", true, "2353", {}},
        {"CT-e same state, exception: unknown", "CTE", nullptr, "PR", true, "2999", invalido},
        {"CT-e other state, exception: any", "CTE", nullptr, "SC", true, "1353", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_ven.entidade SET uf = '") + c.ufFornecedor + "' WHERE id_entidade = 9471;" +
                 "DELETE FROM velmo_mat.categoria_excecao_uf_cfop WHERE sequencial_categoria_entrada = 4851;" +
                 // The freight's own mapping in the supplier's direction, so that it is taken.
                 "UPDATE velmo_mat.depara_natureza_operacao SET codigo_natureza_operacao_para = '" +
                 (std::string(c.ufFornecedor) == "PR" ? "1353" : "2353") + "' WHERE id_depara_natureza_operacao = 4851;" +
                 (c.excecao ? "INSERT INTO velmo_mat.categoria_excecao_uf_cfop (uf, sequencial_categoria_entrada) VALUES ('PR', 4851);" : ""));
        const bool cte = std::string(c.especie) == "CTE";
        fakes::NFe400 n;
        if (c.cfopDe) n.cfop = QString::fromLatin1(c.cfopDe);
        abre(cte ? CTe() : fakes::DocumentoNFe400(n), c.especie, [&](TelaV3& t) {
            informa(t, "16/12/2026", cte ? "4851" : "4850");
            ASSERT_FALSE(t.RxMemoryData->IsEmpty());
            auto& g = *t.cxGrid1DBBandedTableView1;
            const std::string antes = s(t, "CfopPara");
            const size_t vistos = script.shown.size();
            if (!c.mensagem.isEmpty()) script.Expect("MessageDlg", c.mensagem, mrOk);
            g.EditCell(0, QStringLiteral("CfopPara"), QString::fromLatin1(c.digitado));
            EXPECT_TRUE(script.Done());
            if (c.mensagem.isEmpty()) {
                EXPECT_EQ(script.shown.size(), vistos);
                EXPECT_EQ(s(t, "CfopPara"), c.digitado);
            } else {
                ASSERT_EQ(script.shown.size(), vistos + 1);
                EXPECT_EQ(script.shown.back().text, c.mensagem);
                EXPECT_EQ(s(t, "CfopPara"), antes);
            }
            if (t.RxMemoryData->Editing()) t.RxMemoryData->Cancel();
        });
    }
}

// The situations typed: an unknown one is told by its tax with no number before, and the row
// keeps the old code; an empty one passes.
TEST_F(MapeamentoXmlV3, AnUnknownSituationTypedIsRefusedByItsTax) {
    adminSql(kSituacoes);
    struct Caso {
        const char* coluna;
        QString texto, titulo;
    } casos[] = {
        {"IcmsPara", QStringLiteral("ICMS inválido."), QStringLiteral("ICMS")},
        {"IpiPara", QStringLiteral("IPI inválido."), QStringLiteral("IPI")},
        {"CofinsPara", QStringLiteral("PIS/Cofins inválido."), QStringLiteral("PIS/Cofins")},
    };
    abre(NFeTresItens(), "NFE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4850");
        auto& g = *t.cxGrid1DBBandedTableView1;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.coluna);
            const std::string antes = s(t, c.coluna);
            script.Expect("MessageBox", c.texto, IDOK);
            g.EditCell(0, QString::fromLatin1(c.coluna), QStringLiteral("Z9"));
            EXPECT_TRUE(script.Done());
            ASSERT_FALSE(script.shown.empty());
            EXPECT_EQ(script.shown.back().text, c.texto);
            EXPECT_EQ(script.shown.back().caption, c.titulo);
            EXPECT_EQ(script.shown.back().icon, QStringLiteral("information"));
            EXPECT_EQ(s(t, c.coluna), antes);
            if (t.RxMemoryData->Editing()) t.RxMemoryData->Cancel();
            const size_t vistos = script.shown.size();
            g.EditCell(0, QString::fromLatin1(c.coluna), QString());
            EXPECT_EQ(script.shown.size(), vistos);
            if (t.RxMemoryData->Editing()) t.RxMemoryData->Cancel();
        }
    });
}

// A CT-e's PIS/COFINS situation opens its rate columns only when taxed; a taxed one brings its
// default rates and the net value as base, one without rates keeps the row's; a situation not
// taxed leaves both rates 0 and read-only. An NF-e's rates stay read-only whatever the situation.
TEST_F(MapeamentoXmlV3, ACteSituationOpensOrClosesItsRateColumns) {
    adminSql(kSituacoes);
    adminSql("UPDATE velmo_ven.entidade SET uf = 'SC' WHERE id_entidade = 9471");
    abre(CTe(), "CTE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4851");
        auto& g = *t.cxGrid1DBBandedTableView1;
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("CofinsPara"), QStringLiteral("P1")));
        EXPECT_EQ(numero(*t.RxMemoryData, "AliquotaPis"), "1.65");
        EXPECT_EQ(numero(*t.RxMemoryData, "AliquotaCofins"), "7.6");
        EXPECT_EQ(numero(*t.RxMemoryData, "BaseCalculoPIS"), numero(*t.RxMemoryData, "ProdutoValorLiquido"));
        EXPECT_EQ(numero(*t.RxMemoryData, "BaseCalculoCofins"), numero(*t.RxMemoryData, "ProdutoValorLiquido"));
        EXPECT_TRUE(editavel(t, "AliquotaPis"));
        EXPECT_TRUE(editavel(t, "AliquotaCofins"));
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("AliquotaPis"), QStringLiteral("2")));
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("CofinsPara"), QStringLiteral("P2")));
        EXPECT_EQ(numero(*t.RxMemoryData, "AliquotaPis"), "2");
        EXPECT_EQ(numero(*t.RxMemoryData, "AliquotaCofins"), "7.6");
        EXPECT_TRUE(editavel(t, "AliquotaPis"));
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("CofinsPara"), QStringLiteral("P3")));
        EXPECT_EQ(numero(*t.RxMemoryData, "AliquotaPis"), "0");
        EXPECT_EQ(numero(*t.RxMemoryData, "AliquotaCofins"), "0");
        EXPECT_FALSE(editavel(t, "AliquotaPis"));
        EXPECT_FALSE(editavel(t, "AliquotaCofins"));
        // The ICMS rate likewise.
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("IcmsPara"), QStringLiteral("T01")));
        EXPECT_TRUE(editavel(t, "AliquotaIcms"));
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("AliquotaIcms"), QStringLiteral("12")));
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("IcmsPara"), QStringLiteral("T03")));
        EXPECT_EQ(numero(*t.RxMemoryData, "AliquotaIcms"), "0");
        EXPECT_FALSE(editavel(t, "AliquotaIcms"));
    });
    abre(NFeTresItens(), "NFE", [&](TelaV3& t) {
        informa(t, "16/12/2026", "4850");
        auto& g = *t.cxGrid1DBBandedTableView1;
        ASSERT_TRUE(g.EditCell(0, QStringLiteral("CofinsPara"), QStringLiteral("P1")));
        EXPECT_FALSE(editavel(t, "AliquotaPis"));
        EXPECT_FALSE(editavel(t, "AliquotaCofins"));
    });
}

// The remittance-note column shows for a category that books returns of remittances; a note
// that is no printed storage remittance of the supplier for the item's material is refused and
// leaves no outgoing note; clearing it clears the key.
TEST_F(MapeamentoXmlV3, TheRemittanceNoteTypedMustBeTheSuppliersOwn) {
    abre(NFeTresItens(), "NFE", [&](TelaV3& t) {
        auto& g = *t.cxGrid1DBBandedTableView1;
        auto visivel = [&] { return g.Columns()[size_t(g.ColumnIndex(QStringLiteral("NotaRemessa")))].Visible; };
        informa(t, "16/12/2026", "4850");
        EXPECT_FALSE(visivel());
    });
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET realizar_apontamento_ret_rem = 1 WHERE id_categoria_nota_entrada = 4850");
    abre(NFeTresItens(), "NFE", [&](TelaV3& t) {
        auto& g = *t.cxGrid1DBBandedTableView1;
        informa(t, "16/12/2026", "4850");
        EXPECT_TRUE(g.Columns()[size_t(g.ColumnIndex(QStringLiteral("NotaRemessa")))].Visible);
        script.Expect("MessageBox", QStringLiteral("Nota Remessa inválido ou não localizada."), IDOK);
        g.EditCell(0, QStringLiteral("NotaRemessa"), QStringLiteral("777"));
        EXPECT_TRUE(script.Done());
        ASSERT_FALSE(script.shown.empty());
        EXPECT_EQ(script.shown.back().caption, QStringLiteral("Nota Remessa"));
        EXPECT_TRUE(t.RxMemoryData->FieldByName(QStringLiteral("NotaRemessa")).IsNull());
        EXPECT_TRUE(t.RxMemoryData->FieldByName(QStringLiteral("SequencialNotaSaida")).IsNull());
        if (t.RxMemoryData->Editing()) t.RxMemoryData->Cancel();
    });
}

// The warehouse of an item must stock its material: else the clerk is told, and an unattended
// import gets the same text raised.
TEST_F(MapeamentoXmlV3, AWarehouseNotStockingTheMaterialIsRefused) {
    adminSql("INSERT INTO velmo_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (2501, '4851')");
    const QString texto = QStringLiteral(
        "ATENÇÃO: O almoxarifado 2502 não está permitido para o material/produto 4851!\r\nVerifique no Cadastro de Materiais, aba Estoque, "
        "os almoxarifados permitidos.");
    abre(NFeTresItens(), "NFE", [&](TelaV3& t) {
        EXPECT_TRUE(t.AlmoxarifadoPermitido(2501, 4851));
        script.Expect("MessageDlg", texto, mrOk);
        EXPECT_FALSE(t.AlmoxarifadoPermitido(2502, 4851));
        EXPECT_TRUE(script.Done());
        ASSERT_FALSE(script.shown.empty());
        EXPECT_EQ(script.shown.back().text, texto);
        velmo::ImportacaoXMLEmAndamento = true;
        try {
            t.AlmoxarifadoPermitido(2502, 4851);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_EQ(ExceptionMessage(e), texto);
        }
        velmo::ImportacaoXMLEmAndamento = false;
    });
}

}  // namespace mapeamentov3
