// The slip-approval divergence report: this session's divergences of existing titles, ordered by
// the changed setting, in the preview and in its PDF; never another session's rows.
#include <gtest/gtest.h>

#include <QDir>

#include "billing/FaturamentoTeste.h"
#include "fixtures/PdfTexto.h"
#include "frame/U_Preview.h"
#include "receivables/U_Rel_DivergenciaHomologacao.h"

using namespace platform::ui;

namespace {

class DivergenciaHomologacao : public billingtest::BibliotecaFaturamento {};

TEST_F(DivergenciaHomologacao, PrintsThisSessionsDivergencesOfExistingTitlesBySetting) {
    const std::string conta = valorSql("SELECT min(c.sequencial_conta_corrente) FROM velmo_fin.conta_corrente c "
                                       "JOIN velmo_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia");
    const std::string titulo = valorSql("SELECT min(sequencial_titulo_receber) FROM velmo_fin.titulo_receber");
    const std::string especie = valorSql("SELECT min(id_especie_cobranca) FROM velmo_fin.especie_cobranca");
    ASSERT_FALSE(conta.empty() || titulo.empty() || especie.empty());
    const std::string linha = conta + ", " + especie + ", ";
    executaSql("INSERT INTO velmo_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, "
               "sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo) VALUES "
               "(" + linha + titulo + ", 'Mora Diária', '0,033', '0,05'), "
               "(" + linha + titulo + ", 'Carteira', '09', '19'), "
               "(" + linha + "987654321, 'Aceite', 'S', 'N');"
               // another station's check
               "INSERT INTO velmo_fin.divergencia_homologacao_boleto_sessao (sessao, sequencial_conta_corrente, id_especie_cobranca, "
               "sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo) VALUES "
               "('outra@sessao', " + linha + titulo + ", 'Banco Correspondente', '0', '1')");
    EXPECT_EQ(valorSql("SELECT count(1) FROM velmo_fin.divergencia_homologacao_boleto"), "3");
    auto* rel = Form::Create<receivables::TF_Rel_DivergenciaHomologacao>(nullptr);
    script.ExpectModal("F_Preview", [](Form& f) { static_cast<velmo::TF_Preview&>(f).B_Sair->Click(); });
    rel->Pr_ImprimeDivergenciaHomologacao();
    EXPECT_FALSE(velmo::F_Preview.Assigned());
    EXPECT_EQ(rel->Q_Divergencia->RecordCount(), 2);
    const QString pagina = rel->ppRelatorio->TextosDaPagina(0).join('\n');
    EXPECT_TRUE(pagina.contains("Divergências Homologação Boleto"));
    EXPECT_TRUE(pagina.contains("Usuário: " + QString::fromStdString(valorSql("SELECT upper(session_user)"))));
    EXPECT_LT(pagina.indexOf("Carteira"), pagina.indexOf("Mora Diária"));
    EXPECT_FALSE(pagina.contains("Aceite"));
    EXPECT_FALSE(pagina.contains("Banco Correspondente"));
    const QString pdf = QDir::temp().filePath(QStringLiteral("divergencia_%1.pdf").arg(getpid()));
    rel->ppRelatorio->SalvarPdf(pdf);
    const QString texto = testpdf::textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains("Divergências Homologação Boleto")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("0,033"));
    QFile::remove(pdf);
    rel->Free();
}

}  // namespace
