// The third-generation import screen's life cycle as the clerk meets it on the demo NF-e 4.00
// (opened by the screen's name, the stored document's key typed): the hint until the entry date
// and a category are given, the category lookup, the entry-tax rule viewer, the supplier's DANFE
// from the document server, and a screen closed and shown again for another document.
#include <QDir>
#include <QFile>

#include "frame/U_PesquisaGlobal.h"
#include "platform/os/Folders.h"
#include "purchase/ImportacaoXmlV3Clerk.h"
#include "purchase/ServidorDanfe.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

namespace mapeamentov3 {

namespace {

constexpr const char* kChaveDemo = "41261211222333000181550010000452011000452011";

class CicloTelaXmlV3 : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_ciclo_tela_xml_v3_");
        // As the library's start-up registers them.
        purchase::RegistraNotaEntradaDeParaV3();
        purchase::taxrules::RegistraRegrasImposto();
        danfe = std::make_unique<purchasetest::ServidorDanfe>([this](const std::string& s) { adminSql(s); });
    }
    void TearDown() override {
        danfe.reset();
        velmo::ImportacaoXMLEmAndamento = false;
        BibliotecaClonada::TearDown();
    }
    // The demo document opened by the screen's name, the supplier's advance declined, and the
    // clerk's steps on the screen; then "Sair".
    void abreDemo(const std::function<void(TelaV3&)>& passos) {
        script.Expect("InputQuery", QStringLiteral("Chave de acesso do documento"), QString::fromLatin1(kChaveDemo));
        script.Expect("MessageDlg", QStringLiteral("Foi localizado um título de adiantamento"), int(mrNo));
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
            auto& t = static_cast<TelaV3&>(f);
            passos(t);
            if (t.isVisible()) t.B_Sair->Press();
        });
        EXPECT_TRUE(ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3)));
        EXPECT_TRUE(script.Done());
    }
    std::unique_ptr<purchasetest::ServidorDanfe> danfe;
};

}  // namespace

// The hint stays until both the entry date and a category other than 0 are there; the lookup
// lists every category by description under "Código" and "Descrição" and the one picked is
// confirmed as if typed.
TEST_F(CicloTelaXmlV3, TheHintWaitsForTheDateAndACategoryPickedFromTheLookup) {
    abreDemo([&](TelaV3& t) {
        struct Passo {
            const char* nome;
            std::function<void()> faz;
            bool dica;
        };
        const Passo passos[] = {
            {"nothing typed", [] {}, true},
            {"category 0 without date", [&] { informa(t, "", "0"); }, true},
            {"a date, category 0", [&] { informa(t, "16/12/2026", "0"); }, true},
            {"a negative category", [&] { informa(t, "16/12/2026", "-3"); }, true},
        };
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.nome);
            p.faz();
            EXPECT_EQ(t.lbPreenchimento->isVisibleTo(&t), p.dica);
            EXPECT_EQ(t.lbPreenchimento->text(), QString::fromUtf8("* Preencher a Data de Entrada e Categoria para os ítens serem exibidos"));
        }
        QStringList colunas, listadas;
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            p.B_Localiza->Press();
            for (int i = 0; i < p.Query->FieldCount(); ++i) colunas << p.Query->Fields(i).FieldName();
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listadas << p.Query->FieldByName(QString::fromUtf8("Descrição")).AsString();
            ASSERT_TRUE(p.Query->Locate(QString::fromUtf8("Código"), 4870));
            p.B_OK->Press();
        });
        t.SetActiveControl(t.edt_CategoriaEntrada);
        t.edt_CategoriaEntrada->setText(QString());
        EXPECT_TRUE(t.b_Pesquisa->Press());
        EXPECT_EQ(colunas.join(u'|').toUpper(), QString::fromUtf8("CÓDIGO|DESCRIÇÃO"));
        EXPECT_EQ(listadas.join(u'|').toStdString(),
                  valorSql("SELECT string_agg(descricao, '|' ORDER BY descricao) FROM velmo_mat.categoria_nota_entrada"));
        EXPECT_EQ(t.edt_CategoriaEntrada->text(), QStringLiteral("4870"));
        EXPECT_EQ(t.lblCategoria->text(), QStringLiteral("Compra de Carnes (XML 4.00)"));
        EXPECT_EQ(t.RxMemoryData->RecordCount(), 3);
        EXPECT_FALSE(t.lbPreenchimento->isVisibleTo(&t));
        // The date taken away brings the hint back.
        t.SetActiveControl(t.edt_Data);
        t.edt_Data->TypeText(QString());
        EXPECT_TRUE(t.lbPreenchimento->isVisibleTo(&t));
    });
}

// Under the automatic entry taxes the rule button shows nothing while no item is there, then
// the current item's ICMS, IPI and PIS/COFINS rules in that order in the viewer, which the screen
// frees. Items mapped before the rules' start carry no rule: the viewer opens on three empty ids.
TEST_F(CicloTelaXmlV3, TheRuleViewerShowsTheCurrentItemsThreeRulesAndGoesWithTheScreen) {
    // Each tax its own rule, so that their order shows.
    adminSql("UPDATE velmo_fis.parametro_imp_ent_ipi SET id_parametro_imp_ent_ipi = 5451 WHERE id_parametro_imp_ent_ipi = 4870;"
             "UPDATE velmo_fis.parametro_imp_ent_piscofins SET id_parametro_imp_ent_piscofins = 5452 WHERE id_parametro_imp_ent_piscofins = 4870");
    const struct Caso {
        const char* nome;
        const char* dataMapeamento;
        std::vector<qint64> ids;
        std::vector<int> linhas;
    } casos[] = {
        {"mapped under the rules", "16/12/2026", {4870, 5451, 5452}, {1, 1, 1}},
        {"mapped before the rules' start", "16/12/2025", {0, 0, 0}, {0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QPointer<Form> visualizador;
        abreDemo([&](TelaV3& t) {
            visualizador = t.RegrasImposto();
            ASSERT_TRUE(visualizador);
            t.SetActiveControl(t.edt_Data);
            t.edt_Data->TypeText(QStringLiteral("16/12/2026"));
            ASSERT_TRUE(t.btnVisualizaRegrasImpostos->isVisibleTo(&t));
            const size_t mostrados = script.shown.size();
            EXPECT_TRUE(t.btnVisualizaRegrasImpostos->Press());
            EXPECT_EQ(script.shown.size(), mostrados);
            informa(t, c.dataMapeamento, "4870");
            ASSERT_EQ(t.RxMemoryData->RecordCount(), 3);
            t.SetActiveControl(t.edt_Data);
            t.edt_Data->TypeText(QStringLiteral("16/12/2026"));
            ASSERT_TRUE(t.btnVisualizaRegrasImpostos->isVisibleTo(&t));
            t.cxGrid1DBBandedTableView1->FocusViewRow(1);
            std::vector<qint64> ids;
            std::vector<int> linhas;
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_RegrasImposto", [&](Form& f) {
                auto& v = static_cast<purchase::taxrules::TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(f);
                ids = {v.vID_ParametroICMS, v.vID_ParametroIPI, v.vID_ParametroPISCOFINS};
                linhas = {v.Q_ICMS->RecordCount(), v.Q_IPI->RecordCount(), v.Q_PISCOFINS->RecordCount()};
                v.B_Sair->Press();
            });
            EXPECT_TRUE(t.btnVisualizaRegrasImpostos->Press());
            EXPECT_EQ(ids, c.ids);
            EXPECT_EQ(linhas, c.linhas);
        });
        EXPECT_FALSE(visualizador);
    }
}

// "&DANFE" asks the document server for the loaded key's PDF, writes it to the clerk's own
// temporary folder as key + ".pdf" and opens it once.
TEST_F(CicloTelaXmlV3, TheDanfeButtonOpensTheLoadedDocumentsPdf) {
    const QString arquivo = platform::os::privateTempFolder() + QString::fromLatin1(kChaveDemo) + QStringLiteral(".pdf");
    QFile::remove(arquivo);
    abreDemo([&](TelaV3& t) {
        ASSERT_TRUE(t.btnPreview->isVisibleTo(&t));
        EXPECT_TRUE(t.btnPreview->Press());
    });
    danfe->confereAberto(QString::fromLatin1(kChaveDemo));
}

// Opened by its name, the screen offers the newest stored document of the clerk's own company,
// whoever's document came in after it: the company's CNPJ among the parties after the issuer, or
// the distribution service's row of the company; one a live note of the company carries is passed over.
TEST_F(CicloTelaXmlV3, OpenedByItsNameTheScreenOffersTheNewestDocumentOfTheClerksCompany) {
    // A stored NF-e 4.00 with an item, to the CNPJ given (or to nobody the companies are).
    auto guarda = [&](const std::string& chave, const std::string& destinatario) {
        adminSql("INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml) VALUES (nextval('velmo_fis.sq_mde_xmlnfe'), '" + chave +
                 "', convert_to('<nfeProc versao=\"4.00\"><NFe><infNFe versao=\"4.00\"><emit><CNPJ>11222333000181</CNPJ></emit><dest><CNPJ>" +
                 destinatario + "</CNPJ></dest><det nItem=\"1\"/></infNFe></NFe></nfeProc>', 'UTF8'))");
    };
    auto chave = [](int n) { return "412612112223330001815500100000" + std::to_string(n) + "1000054501"; };
    const struct Caso {
        const char* nome;
        int empresa;
        std::vector<std::pair<int, std::string>> guardados;  // in the order stored
        int oferecido;
        const char* daDistribuicao = nullptr;  // SQL of the distribution row, when there is one
        std::vector<std::pair<int, std::string>> notas = {};  // purchase notes carrying a key, by situation
    } casos[] = {
        {"company 1, company 2's document newer", 1, {{5450, "12345678000195"}, {5451, "23456789000195"}}, 5450},
        {"company 2, company 1's document newer", 2, {{5452, "23456789000195"}, {5453, "12345678000195"}}, 5452},
        {"company 2 by the distribution service", 2, {{5454, "99888777000166"}, {5455, "12345678000195"}}, 5454,
         "INSERT INTO velmo_fis.mde_consultaretorno (chave, codigo_empresa) VALUES ('"},
        // Its newest is on a live note already, a cancelled note's key is offered again.
        {"company 1, its newest already entered", 1, {{5456, "12345678000195"}, {5457, "12345678000195"}, {5458, "12345678000195"}}, 5457,
         nullptr, {{5458, "F"}, {5457, "C"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const auto& [n, cnpj] : c.guardados) guarda(chave(n), cnpj);
        if (c.daDistribuicao) adminSql(c.daDistribuicao + chave(c.oferecido) + "', 2)");
        for (const auto& [n, situacao] : c.notas)
            adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao, especie, "
                     "data_emissao, data_entrada, codigo_fornecedor, chave_acesso) VALUES (" + std::to_string(n) + ", " +
                     std::to_string(c.empresa) + ", " + std::to_string(n) + ", '1', '" + situacao +
                     "', 'NFE', '2026-12-20', '2026-12-21', 9471, '" + chave(n) + "')");
        db().exec(QStringLiteral("CALL velmo.pkg_velmo__set_empresa(%1)").arg(c.empresa));
        // The clerk reads the key offered and gives up.
        script.Expect("InputQuery", QStringLiteral("Chave de acesso do documento"), QVariant());
        EXPECT_FALSE(ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3)));
        ASSERT_TRUE(script.Done());
        EXPECT_EQ(script.shown.back().offered.toStdString(), chave(c.oferecido));
    }
}

// Closed, the screen keeps no query or table open; shown again for another document it holds
// that document's rows and titles only, and waits for its category again.
TEST_F(MapeamentoXmlV3, AScreenClosedAndShownAgainForAnotherDocumentStartsFromNothing) {
    TelaV3& t = le(NFeTresItens(), "NFE");
    script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form&) {
        informa(t, "16/12/2026", "4850");
        EXPECT_EQ(t.RxMemoryData->RecordCount(), 3);
        t.B_Sair->Press();
    });
    t.ShowModal();
    EXPECT_TRUE(script.Done());
    QStringList abertas;
    for (auto* d : t.findChildren<platform::db::DataSet*>(QString(), Qt::FindDirectChildrenOnly))
        if (d->Active()) abertas << d->objectName();
    EXPECT_EQ(abertas, QStringList());

    t.nEspecie = QStringLiteral("CTE");
    t.XMLDocument1.Active = false;
    t.XMLDocument1.XML = CTe();
    t.ExecutaWS(t.nEspecie);
    script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form&) {
        EXPECT_TRUE(t.edt_CategoriaEntrada->text().isEmpty());
        EXPECT_TRUE(t.lbPreenchimento->isVisibleTo(&t));
        informa(t, "16/12/2026", "4851");
        ASSERT_EQ(t.RxMemoryData->RecordCount(), 1);
        EXPECT_EQ(t.RxMemoryData->FieldByName(QStringLiteral("ProdutoDescricao")).AsString(), QStringLiteral("FRETE"));
        EXPECT_TRUE(t.RxMemoryBO->IsEmpty());
        t.B_Sair->Press();
    });
    t.ShowModal();
    EXPECT_TRUE(script.Done());
}

}  // namespace mapeamentov3
