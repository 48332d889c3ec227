// The sections of the second-generation import screen beside the titles, driven as the clerk
// drives them: the cost distribution of a direct-application item (its group follows the
// current item; lines added, typed and deleted, accounts and cost objects checked), the CT-e
// parameters the save learns, the report of the day's import divergences in the preview (a
// golden page), and "&DANFE" against a fake document server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fixtures/FakeServidorEdoc.h"
#include "fixtures/Gabarito.h"
#include "frame/U_Preview.h"
#include "platform/db/Sql.h"
#include "platform/os/Folders.h"
#include "platform/os/Shell.h"
#include "platform/print/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Grid.h"
#include "purchase/ImportacaoXmlV2.h"
#include "purchase/ServidorDanfe.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

using namespace platform::ui;
using namespace importacaov2;
using platform::db::Sql;

namespace {

struct LinhaCusto {
    std::string conta, descricaoConta, objeto, descricaoObjeto, valor, material;
    bool operator==(const LinhaCusto&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const LinhaCusto& l) {
        return o << l.conta << '|' << l.descricaoConta << '|' << l.objeto << '|' << l.descricaoObjeto << '|' << l.valor << '|' << l.material;
    }
};

std::vector<LinhaCusto> distribuicao(Tela& t) {
    std::vector<LinhaCusto> r;
    auto& c = *t.RxMDistribuicaoCusto;
    auto s = [&c](const char* f) { return c.FieldByName(f).AsString().toStdString(); };
    for (c.First(); !c.Eof(); c.Next())
        r.push_back({s("CodigoContaContabil"), s("ContaContabil"), s("CodigoObjetoCusto"), s("ObjetoCusto"),
                     c.FieldByName("Valor").AsDecimal().toString().toStdString(), s("ProdutoPara")});
    return r;
}

}  // namespace

// A direct-application item shows its distribution; the clerk adds a line (value 0, the item's
// material), types its account (refused while the value is 0), its value and its cost object;
// an unknown account or cost object is told with the document's number and stays typed; a line
// of value 0 without account is taken; a line is deleted; another item hides the group.
TEST_F(ImportacaoXmlV2, TheClerkTypesTheCostDistributionOfADirectApplicationItem) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, aplicacao_direta) "
             "VALUES ('4402', 'LUVA NITRILICA', 'KG', 'D', 1)");
    adminSql("INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) "
             "VALUES (9471, 'DA-1', '4402')");
    adminSql("INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (4400, 1, 10, 'Materiais Diretos')");
    adminSql("INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (4400, 'Manutenção Predial', 1)");
    fakes::NFe310 nfe;
    nfe.itens = 2;
    nfe.codigos = {QStringLiteral("DA-1"), QStringLiteral("AB-1020")};
    Tela& t = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
    t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
    informaCategoria(t, QStringLiteral("4210"));
    auto& grade = *t.cxGrid1DBBandedTableView1;
    auto& dist = *t.cxGridDistribuicao;
    grade.FocusViewRow(1);
    EXPECT_FALSE(t.GBDistribuicao->isVisibleTo(&t));
    grade.FocusViewRow(0);
    ASSERT_TRUE(t.GBDistribuicao->isVisibleTo(&t));

    EXPECT_TRUE(t.BIncluirDistribuicao->Press());
    EXPECT_EQ(distribuicao(t), (std::vector<LinhaCusto>{{"", "", "", "", "0", "4402"}}));
    EXPECT_EQ(t.RxMDistribuicaoCusto->FieldByName("id_item").AsInteger(), 1);
    EXPECT_EQ(t.ActiveControl(), &dist);
    EXPECT_EQ(dist.SelectedColumn(), dist.ColumnIndex(QStringLiteral("CodigoContaContabil")));

    script.Expect("MessageDlg", "É necessário informar o Valor! ", int(mrOk));
    EXPECT_FALSE(dist.EditCell(0, QStringLiteral("CodigoContaContabil"), QStringLiteral("10")));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
    EXPECT_TRUE(t.RxMDistribuicaoCusto->Editing());
    EXPECT_TRUE(dist.EditCell(0, QStringLiteral("Valor"), QStringLiteral("25,00")));
    EXPECT_EQ(distribuicao(t), (std::vector<LinhaCusto>{{"10", "Materiais Diretos", "", "", "25.00", "4402"}}));

    const struct {
        const char *coluna, *codigo, *mensagem;
    } recusas[] = {{"CodigoContaContabil", "9999", "4711 - Conta Contábil não existe!"},
                   {"CodigoObjetoCusto", "99999", "4711 - Objeto de Custo não existe!"},
                   {"CodigoObjetoCusto", "ABC", "4711 - Objeto de Custo não existe!"}};
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.codigo);
        script.Expect("MessageBox", QString::fromUtf8(r.mensagem), int(mrOk));
        EXPECT_FALSE(dist.EditCell(0, QString::fromLatin1(r.coluna), QString::fromLatin1(r.codigo)));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.shown.back().caption, QStringLiteral("Distribuição de Custo"));
        EXPECT_EQ(t.RxMDistribuicaoCusto->FieldByName(r.coluna).AsString(), QString::fromLatin1(r.codigo));
        t.RxMDistribuicaoCusto->Cancel();
    }
    EXPECT_TRUE(dist.EditCell(0, QStringLiteral("CodigoObjetoCusto"), QStringLiteral("4400")));
    EXPECT_TRUE(t.BIncluirDistribuicao->Press());
    EXPECT_EQ(distribuicao(t), (std::vector<LinhaCusto>{{"10", "Materiais Diretos", "4400", "Manutenção Predial", "25.00", "4402"},
                                                   {"", "", "", "", "0", "4402"}}));
    EXPECT_TRUE(t.BExcluirDistribuicao->Press());
    EXPECT_EQ(distribuicao(t).size(), 1u);

    // The other item has no distribution of its own; back on the first, its line is there.
    grade.FocusViewRow(1);
    EXPECT_FALSE(t.GBDistribuicao->isVisibleTo(&t));
    grade.FocusViewRow(0);
    EXPECT_TRUE(t.GBDistribuicao->isVisibleTo(&t));
    EXPECT_EQ(distribuicao(t).size(), 1u);
}

// Each save asks whether the category already knows the item's description: two CT-e of new
// descriptions in one run both learn their row (upper-cased, with the item insert's values); a
// description known, in any case, learns nothing.
TEST_F(ImportacaoXmlV2, EveryCTeItemOfANewDescriptionLearnsItsParameters) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (4401, 'FRETE XML TESTE')");
    platform::db::Params item;
    for (auto [nome, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"CODIGO_MATERIAL", 4210}, {"CODIGO_UNIDADE_MEDIDA", "KG"}, {"CODIGO_SITUACAO_TRIBUTARIA", "090"}, {"ALIQUOTA_ICMS_NFE", "12"},
             {"SITUACAO_TRIBUTARIA_IPI", "03"}, {"ALIQUOTA_IPI_NFE", "0"}, {"SITUACAO_TRIBUTARIA_PIS", "70"}, {"ALIQUOTA_PIS", "1.65"},
             {"ALIQUOTA_COFINS", "7.6"}})
        item.add(QString::fromLatin1(nome)).setValue(valor);
    const std::pair<const char*, const char*> documentos[] = {{"Frete Peso", "FRETE PESO"}, {"Pedagio", "PEDAGIO"}, {"frete peso", nullptr}};
    for (const auto& [componente, aprendida] : documentos) {
        SCOPED_TRACE(componente);
        fakes::CTe200 cte;
        cte.componentes = {{QString::fromLatin1(componente), QStringLiteral("100.00")}};
        Tela& t = carregaOculta(fakes::DocumentoCTe(cte), "CTE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        informaCategoria(t, QStringLiteral("4401"));
        const long long antes = Sql("SELECT count(*) FROM velmo_mat.parametro_import_xml_cte", {}).Value().toLongLong();
        t.gravaParametrosCte(item);
        const long long depois = Sql("SELECT count(*) FROM velmo_mat.parametro_import_xml_cte", {}).Value().toLongLong();
        EXPECT_EQ(depois - antes, aprendida ? 1 : 0);
        if (!aprendida) continue;
        EXPECT_EQ(Sql("SELECT concat_ws('|', codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, "
                      "aliquota_pis, aliquota_cofins) FROM velmo_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 4401 "
                      "AND material_descricao_de = :D",
                      {{"D", QString::fromLatin1(aprendida)}})
                      .Text(),
                  QStringLiteral("4210|KG|090|12.0000|03|0.0000|70|1.6500|7.6000"));
    }
}

// The divergences of the company's day in the preview: the day's rows under the company's name,
// the user in the footer, the logo read once per screen; a day without rows is an empty report.
TEST_F(ImportacaoXmlV2, TheDivergenceReportShowsTheCompanysDivergencesOfTheDay) {
    adminSql("INSERT INTO velmo_mat.divergencia_xml (id_divergencia_xml, codigo_empresa, data_importacao, usuario_importacao, chave_nfe, "
             "codigo_retorno_sefaz) VALUES (4401, 1, TIMESTAMP '2026-11-03 00:00:00', 'COMPRAS', '41150311222333000181550010000047111000047111', '101'), "
             "(4402, 1, TIMESTAMP '2026-11-04 00:00:00', 'COMPRAS', '41150311222333000181550010000047121000047122', '217'), "
             "(4403, 2, TIMESTAMP '2026-11-03 00:00:00', 'COMPRAS', '41150311222333000181550010000047131000047133', '217')");
    adminSql("UPDATE velmo_fis.empresa SET logotipo = decode('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==', "
             "'base64') WHERE codigo_empresa = 1");
    rtl::ScopeExit relogio([] { rtl::ResetNow(); });
    Tela& t = carregaOculta(fakes::DocumentoNFe({}), "NFE");
    auto paginas = [&t, this] {
        QStringList texto;
        script.ExpectModal("F_Preview", [&](Form& f) {
            const auto& r = *t.ppRDivergencia;
            for (int p = 0; p < r.TotalPaginas(); ++p) texto << QStringLiteral("--- página %1").arg(p + 1) << r.TextosDaPagina(p);
            static_cast<velmo::TF_Preview&>(f).B_Sair->Press();
        });
        // The hidden report is reached by its key.
        t.SetActiveControl(t.edt_Data);
        t.PressKey(Qt::Key_Insert);
        EXPECT_TRUE(script.Done());
        return texto.join(u'\n') + u'\n';
    };
    rtl::SetNowFixed(QDateTime(QDate(2026, 11, 3), QTime(15, 30, 0)));
    const QString dia = paginas();
    gabarito::Confere(QStringLiteral("purchase/divergencias_importacao_xml.txt"), dia.toUtf8());
    rtl::SetNowFixed(QDateTime(QDate(2026, 11, 5), QTime(9, 0, 0)));
    const QString vazio = paginas();
    gabarito::Confere(QStringLiteral("purchase/divergencias_importacao_xml_vazio.txt"), vazio.toUtf8());

    // The demo's divergence of its own day; the logo, changed meanwhile, stays the one read first.
    const QDateTime demo = Sql("SELECT data_importacao FROM velmo_mat.divergencia_xml WHERE id_divergencia_xml = 4400", {}).Value().toDateTime();
    const QImage logo = t.ppRDivergencia->banda(QStringLiteral("ppHeaderBand1"))->elemento(QStringLiteral("ppImage1"))->imagem;
    EXPECT_FALSE(logo.isNull());
    adminSql("UPDATE velmo_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 1");
    rtl::SetNowFixed(QDateTime(demo.date(), QTime(10, 0)));
    const QString doDemo = paginas();
    EXPECT_TRUE(doDemo.contains(QStringLiteral("NF-e não consta na base de dados da SEFAZ"))) << doDemo.toStdString();
    EXPECT_TRUE(doDemo.contains(QStringLiteral("Usuário: "))) << doDemo.toStdString();
    EXPECT_EQ(t.ppRDivergencia->banda(QStringLiteral("ppHeaderBand1"))->elemento(QStringLiteral("ppImage1"))->imagem, logo);
}

namespace {

// Company 1 prints through a fake document server; the desktop's opener is a recorder.
class DanfeFornecedor : public ImportacaoXmlV2 {
protected:
    void SetUp() override {
        ImportacaoXmlV2::SetUp();
        danfe = std::make_unique<purchasetest::ServidorDanfe>([this](const std::string& s) { adminSql(s); });
    }
    void TearDown() override {
        danfe.reset();
        ImportacaoXmlV2::TearDown();
    }
    std::unique_ptr<purchasetest::ServidorDanfe> danfe;
};

}  // namespace

// "&DANFE" asks the server for the document's PDF address, downloads it into the clerk's own
// temporary folder as key + ".pdf" and opens it once; any other answer, or a key that is not 44
// digits, is told and leaves no file and nothing opened.
TEST_F(DanfeFornecedor, TheDanfeButtonOpensTheSuppliersPdfOrTellsWhyNot) {
    const QString chave = QStringLiteral("41150311222333000181550010000047111000047111");
    const QString arquivo = platform::os::privateTempFolder() + chave + QStringLiteral(".pdf");
    QFile::remove(arquivo);
    Tela& t = carregaOculta(fakes::DocumentoNFe({}), "NFE");
    t.nChaveAcesso = chave;
    EXPECT_TRUE(t.btnPreview->Press());
    danfe->confereAberto(chave);

    const std::string base = danfe->servidor->base();
    danfe->servidor->arquivo("/VoruzizEROVad/pdf/texto.pdf", "<html>não é PDF</html>", "text/html");
    const struct {
        const char* caso;
        QString chave;
        std::function<void()> prepara;
        const char* mensagem;
    } casos[] = {
        {"HTTP 500", chave,
         [&] { danfe->servidor->caminho("GET", "/VoruzizEROVad/nfe/imprime", [](const auto&) { return fakes::FakeServidorEdoc::Resposta{500, "falha"}; }); },
         "HTTP 500"},
        {"empty answer", chave,
         [&] { danfe->servidor->caminho("GET", "/VoruzizEROVad/nfe/imprime", [](const auto&) { return fakes::FakeServidorEdoc::Resposta{200, ""}; }); },
         "não informou o endereço do DANFE"},
        {"a file address", chave,
         [&] {
             danfe->servidor->caminho("GET", "/VoruzizEROVad/nfe/imprime",
                               [](const auto&) { return fakes::FakeServidorEdoc::Resposta{200, "file:///etc/passwd"}; });
         },
         "não informou o endereço do DANFE"},
        {"not a PDF", chave,
         [&] {
             danfe->servidor->caminho("GET", "/VoruzizEROVad/nfe/imprime",
                               [base](const auto&) { return fakes::FakeServidorEdoc::Resposta{200, base + "/VoruzizEROVad/pdf/texto.pdf"}; });
         },
         "não entregou um PDF"},
        {"43 digits", chave.left(43), [] {}, "não tem 44 dígitos"},
        {"a slash", chave.left(20) + QStringLiteral("/../../") + chave.mid(27), [] {}, "não tem 44 dígitos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.prepara();
        danfe->servidor->limpa();
        t.nChaveAcesso = c.chave;
        script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        // The refusal ends the click.
        EXPECT_FALSE(t.btnPreview->Press());
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
        EXPECT_TRUE(danfe->abertos.isEmpty());
        EXPECT_FALSE(QFile::exists(arquivo));
        EXPECT_TRUE(QDir(platform::os::privateTempFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files).filter(chave.left(20)).isEmpty());
        if (c.chave.size() != 44) EXPECT_TRUE(danfe->servidor->pedidos().empty());
    }
}

// While automatic entry taxes decide, the rule button shows the current item's three rules in
// the rule viewer (none found here: every group empty); without items it shows nothing.
TEST_F(ImportacaoXmlV2, TheRuleButtonShowsTheCurrentItemsRulesInTheViewer) {
    adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = '2015-03-01'");
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (4402, 'COMPRA REGRAS')");
    // As the library's start-up registers it.
    purchase::taxrules::RegistraRegrasImposto();
    Tela& t = le(fakes::DocumentoNFe({}), "NFE");
    t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
    t.FormShow(&t);
    ASSERT_TRUE(t.btnVisualizaRegrasImpostos->isVisibleTo(&t));
    EXPECT_TRUE(t.btnVisualizaRegrasImpostos->Press());
    EXPECT_TRUE(script.shown.empty());
    for (const char* imposto : {"ICMS", "IPI", "PISCOFINS"})
        script.Expect("MessageDlg", QStringLiteral("Não foi encontrado uma Regra de impostos de %1 para entrada desse produto").arg(imposto), mbOK);
    informaCategoria(t, QStringLiteral("4402"));
    qint64 icms = -1;
    script.ExpectModal("F_Nota_Entrada_Detalhe_Item_RegrasImposto", [&](Form& f) {
        auto& v = static_cast<purchase::taxrules::TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(f);
        icms = v.vID_ParametroICMS;
        v.B_Sair->Press();
    });
    EXPECT_TRUE(t.btnVisualizaRegrasImpostos->Press());
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(icms, 0);
}
