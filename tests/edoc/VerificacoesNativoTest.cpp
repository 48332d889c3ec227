// The in-process panel's smaller steps on the demo data: the ticks of its CT-e grids deciding the
// buttons (company 3's trips 152001 and 216001: CT-e 15201 to 15203, the paper CT 21601 and
// CT-e 21602 of a category issued in another system), the buyer's-key check of a load's send, the
// outside-system flag of a CT-e, the technical notes' dates and the coupon look-ups.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;

namespace {

constexpr int kEmpresaVerificacoes = 3;

// The memo's lines with their colour: "vermelho: ...", "preto: ...".
QStringList linhasVerificacoes(TF_eDoc_Nativo& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty()) continue;
        const QColor c = b.begin() != b.end() ? b.begin().fragment().charFormat().foreground().color() : QColor(Qt::black);
        out << QString::fromLatin1(c == QColor(255, 0, 0) ? "vermelho" : "preto") + QStringLiteral(": ") + b.text();
    }
    return out;
}

}  // namespace

class VerificacoesNativo : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        ganchos = edoc::Ganchos();
        edoc::RegistraEDocNativo();
        const auto& c = fakes::certificadoEmpresaTeste();
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = :e",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}, {"e", kEmpresaVerificacoes}});
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaFaturamento::TearDown();
    }
    TF_eDoc_Nativo& painel() {
        referencia = edoc::CreateEDocInterface(kEmpresaVerificacoes);
        EXPECT_TRUE(F_eDoc_Nativo.Assigned());
        return *F_eDoc_Nativo;
    }
    static void naChave(int chave, QList<long long> ids) {
        velmo::LimpaClausulaIn(chave);
        velmo::InsereClausulaInNumeros(chave, ids);
    }
    // The clerk's ticks: exactly the CT-e of these numbers ticked, one click at a time.
    static void marca(Grid& g, const QStringList& numeros) {
        for (int r = 0; r < g.ViewRowCount(); ++r) {
            const bool quer = numeros.contains(g.ViewText(r, QStringLiteral("NUMERO_DOCUMENTO")));
            if ((g.ViewText(r, QStringLiteral("SEL")) == QLatin1String("1")) != quer) g.SetChecked(r, QStringLiteral("SEL"), quer);
        }
    }
    static QStringList habilitados(TF_eDoc_Nativo& t) {
        const std::vector<std::pair<const char*, Button*>> botoes{
            {"Envia", t.btnEnvia},         {"Resolve", t.btnResolve},       {"Cancela", t.btnCancela},       {"Encerra", t.btnEncerra},
            {"Imprime", t.btnImprime},     {"Preview", t.btnPreview},       {"Reenvia Email", t.btnReenvia}, {"Exporta XML", t.btnExporta},
            {"Inutiliza", t.btnInutiliza}, {"Documentos", t.btnDocumentos}};
        QStringList out;
        for (const auto& [nome, b] : botoes)
            if (b->isEnabled()) out << QString::fromUtf8(nome);
        return out;
    }

    fakes::FakeAutoridade autoridade;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosPainelNativo ganchos;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// Each tick of either grid decides the buttons by the kind of the last ticked CT-e (by number):
// a CT-e every action but the certificates, a paper CT only printing, another kind or nothing
// ticked nothing; a category issued elsewhere keeps "Cancela". The term button stays hidden.
TEST_F(VerificacoesNativo, TicksOfBothCTeGridsSetTheButtonsByTheLastTickedKind) {
    const QStringList todos{"Envia", "Resolve", "Cancela", "Encerra", "Imprime", "Preview", "Reenvia Email", "Exporta XML", "Inutiliza", "Documentos"};
    const QStringList impressao{"Imprime", "Preview"};
    struct Caso {
        const char* caso;
        const char* sql;
        std::vector<std::pair<QStringList, QStringList>> passos;  // ticks, then the buttons enabled
    };
    const Caso viagem[] = {
        {"a CT-e then the paper CT after it", "", {{{"15201"}, todos}, {{"15201", "21601"}, impressao}}},
        {"the paper CT then a CT-e issued elsewhere after it", "", {{{"21601"}, impressao}, {{"21601", "21602"}, todos}}},
        {"unticking all", "", {{{"15201"}, todos}, {{}, {}}}},
        {"a paper CT of a category issued elsewhere",
         "UPDATE velmo_fis.categoria_cte SET documento_emitido_fora_sistema = 1 WHERE id_categoria_cte = 988070",
         {{{"21601"}, {"Cancela", "Imprime", "Preview"}}}},
        {"another kind", "UPDATE velmo_fis.cte SET especie = 'NFST' WHERE id_cte = 216001", {{{"15201"}, todos}, {{"21601"}, {"Cancela"}}}},
    };
    const auto roda = [&](Grid& g, TF_eDoc_Nativo& t, const Caso& c) {
        SCOPED_TRACE(c.caso);
        if (*c.sql) db().exec(QString::fromUtf8(c.sql));
        for (const auto& [marcas, esperados] : c.passos) {
            SCOPED_TRACE(marcas.join(u',').toStdString());
            marca(g, marcas);
            EXPECT_EQ(habilitados(t), esperados) << habilitados(t).join(u',').toStdString();
            EXPECT_TRUE(t.btnTermoCompromisso->isHidden());
            if (esperados == impressao) EXPECT_FALSE(t.BtnCertificados->isEnabled());
            // The selection is the grid's ticks.
            QStringList selecionados;
            for (t.Q_CTeSelecionado->First(); !t.Q_CTeSelecionado->Eof(); t.Q_CTeSelecionado->Next())
                selecionados << t.Q_CTeSelecionado->FieldByName("NUMERO_DOCUMENTO").AsString();
            EXPECT_EQ(selecionados, marcas);
        }
    };
    // The trip grid; "another kind" turns the category of 216001 back to its own (issued elsewhere
    // it would keep "Cancela"), so the cases run in this order.
    naChave(14, {152001, 216001});
    bool vista = false;
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        vista = true;
        auto& t = static_cast<TF_eDoc_Nativo&>(f);
        for (const Caso& c : viagem) roda(*t.cxGridDBTViagem, t, c);
        t.Close();
    });
    painel().gerenciarViagem();
    EXPECT_TRUE(vista);
    // The stand-alone grid follows the same rule.
    db().exec("UPDATE velmo_fis.cte SET especie = 'CT' WHERE id_cte = 216001");
    db().exec("UPDATE velmo_fis.categoria_cte SET documento_emitido_fora_sistema = 0 WHERE id_categoria_cte = 988070");
    naChave(15, {216001, 216002});
    vista = false;
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        vista = true;
        auto& t = static_cast<TF_eDoc_Nativo&>(f);
        roda(*t.cxGridDBTCTeAvulso, t, {"stand-alone", "", {{{"21601"}, impressao}, {{"21602"}, todos}, {{}, {}}}});
        t.Close();
    });
    F_eDoc_Nativo->gerenciarCTe();
    EXPECT_TRUE(vista);
}

// A load of a category that needs the buyer's sale-note key is pending while an order not
// cancelled or returned has a buyer's row without the key, or the load's remittance is not closed.
TEST_F(VerificacoesNativo, TheBuyersKeyIsPendingWhileAKeyOrTheClosedRemittanceIsMissing) {
    auto& p = painel();
    db().exec("INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, exigir_chave_adiquirente_roman) VALUES (216001, 1), (216002, 0)");
    db().exec("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao) VALUES (216001, 3, velmo.sysdate(), 'A')");
    db().exec("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, "
              "situacao, sequencial_romaneio) VALUES (216001, 216001, 3, 9331, 216001, 'F', 216001)");
    const QString chave = QStringLiteral("41261245678912000155550010000216011002160010");
    const struct {
        const char* caso;
        const char* chave;  // the buyer's row: nullptr none, "" without key
        bool fechada;
        const char* situacao;
        long long categoria;
        bool pendente;
    } casos[] = {
        {"key missing, remittance closed", "", true, "F", 216001, true},
        {"key given, remittance open", "k", false, "F", 216001, true},
        {"key given, remittance closed", "k", true, "F", 216001, false},
        {"no buyer's row", nullptr, false, "F", 216001, false},
        {"cancelled order", "", false, "C", 216001, false},
        {"returned order", "", false, "R", 216001, false},
        {"category without the rule", "", false, "F", 216002, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        db().exec("DELETE FROM velmo_ven.nota_venda_adquirente WHERE sequencial_romaneio = 216001");
        if (c.chave)
            db().exec("INSERT INTO velmo_ven.nota_venda_adquirente (sequencial_romaneio, sequencial_pedido, chave_acesso_nota_venda) "
                      "VALUES (216001, 216001, :c)",
                      {{"c", *c.chave ? chave : QString()}});
        db().exec("UPDATE velmo_ven.romaneio SET data_fechamento_remessa = CASE WHEN :f = 1 THEN velmo.sysdate() END WHERE sequencial_romaneio = 216001",
                  {{"f", c.fechada ? 1 : 0}});
        db().exec("UPDATE velmo_ven.pedido SET situacao = :s, sequencial_categoria_pedido = :g WHERE sequencial_pedido = 216001",
                  {{"s", QString::fromLatin1(c.situacao)}, {"g", c.categoria}});
        EXPECT_EQ(p.verificarChaveAdquirentePendente(216001), c.pendente);
    }
    EXPECT_TRUE(linhasVerificacoes(p).isEmpty()) << linhasVerificacoes(p).join(u'|').toStdString();
}

// The outside-system flag of a CT-e's category, the dates of the technical notes (a company's row
// over the general one, the version as a number, the environment letter, the manifest's
// environment from the panel's label) and the coupon's category and intermediary.
TEST_F(VerificacoesNativo, TheHelpersReadTheCategoryTheNotesDatesAndTheCouponsIntermediary) {
    auto& p = painel();
    db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, serie, tipo_cte, forma_emissao) "
              "VALUES (216009, 216001, 3, 'D', 1, 21609, '1', 0, 1)");
    const struct {
        long long id;
        int fora;
    } ctes[] = {{216002, 1}, {216001, 0}, {216009, 0}, {-1, 0}};
    for (const auto& c : ctes) EXPECT_EQ(p.retornarDocumentoForaSistema(c.id), c.fora) << c.id;

    db().exec("INSERT INTO velmo_pdv.vigencia_nota_tecnica (nota_tecnica, versao, codigo_empresa, modelo, ambiente, data_vigencia) "
              "VALUES ('2020.006', '1.10', 3, '55', 'P', TIMESTAMP '2022-03-01 00:00:00')");
    const struct {
        const char* caso;
        const char* codigo;
        const char* modelo;
        const char* ambiente;
        double versao;
        long long empresa;
        QDateTime data;
    } notas[] = {
        {"the company's own row", "2020.006", "55", "P", 1.1, 3, QDateTime(QDate(2022, 3, 1), QTime(0, 0))},
        {"the general row", "2020.006", "55", "P", 1.1, 2, QDateTime(QDate(2021, 4, 5), QTime(0, 0))},
        {"homologation", "2020.006", "65", "H", 1.10, 2, QDateTime(QDate(2021, 1, 4), QTime(0, 0))},
        {"a version stored as a whole number", "2022.001", "58", "P", 1.0, 3, QDateTime(QDate(2022, 9, 5), QTime(0, 0))},
        {"not registered", "2099.001", "55", "P", 1.0, 3, QDateTime()},
    };
    for (const auto& n : notas) {
        SCOPED_TRACE(n.caso);
        EXPECT_EQ(p.dataVigenciaNotaTecnica(n.codigo, n.modelo, n.ambiente, n.versao, n.empresa), n.data);
        EXPECT_EQ(p.dataVigenciaNotaTecnicaCupom(n.codigo, n.modelo, n.ambiente, n.versao, n.empresa), n.data);
    }
    // A manifest that does not exist dates every note at 01/01/2021, so none is in force.
    p.lblAmbiente->SetCaption(QStringLiteral("Produção"));
    EXPECT_EQ(p.dataVigenciaNotaTecnicaMDFe(QStringLiteral("2021.001"), 1.01, -1), QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
    EXPECT_FALSE(p.notaTecnica2021001Vigente(-1));

    db().exec("INSERT INTO velmo_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, cnpj_intermediador, identificacao_perfil) "
              "VALUES (216001, 'MARKETPLACE', '12345678000190', 'LOJA-216')");
    const QVariant cupom = db().scalar("SELECT min(id_cupom) FROM velmo_pdv.cupom");
    ASSERT_FALSE(cupom.isNull());
    db().exec("UPDATE velmo_pdv.cupom SET sequencial_categoria_pedido = 216001 WHERE id_cupom = :c", {{"c", cupom}});
    const long long categoria = p.retornarCategoriaCupom(cupom.toLongLong());
    EXPECT_EQ(categoria, 216001);
    EXPECT_EQ(p.retornarCNPJIntermediadorCupom(categoria), "12345678000190");
    EXPECT_EQ(p.retornarPerfilIntermediadorCupom(categoria), "LOJA-216");
    EXPECT_EQ(p.retornarCNPJIntermediadorCupom(-1), "");
    EXPECT_EQ(p.retornarCategoriaCupom(-1), 0);
}

// On a database of its own, whose schema the test may change.
class VerificacoesNativoFalha : public billingtest::BibliotecaClonada {
protected:
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        billing::RegistraEDocInterface({});
        BibliotecaClonada::TearDown();
    }
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
};

// A buyer's-key look-up that fails is told in red and does not hold the send back.
TEST_F(VerificacoesNativoFalha, AFailingBuyersKeyLookUpIsToldInRedAndAnswersFalse) {
    referencia = edoc::CreateEDocInterface(kEmpresaVerificacoes);
    ASSERT_TRUE(F_eDoc_Nativo.Assigned());
    TF_eDoc_Nativo& p = *F_eDoc_Nativo;
    adminSql("ALTER TABLE velmo_ven.nota_venda_adquirente RENAME COLUMN chave_acesso_nota_venda TO chave_renomeada");
    EXPECT_FALSE(p.verificarChaveAdquirentePendente(15201));
    const QStringList linhas = linhasVerificacoes(p);
    ASSERT_EQ(linhas.size(), 1) << linhas.join(u'|').toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("vermelho: "))) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[0].contains(QStringLiteral("chave_acesso_nota_venda"))) << linhas[0].toStdString();
}
