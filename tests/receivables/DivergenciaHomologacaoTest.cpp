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

TEST_F(DivergenciaHomologacao, PrintsThisSessionsDivergencesOfExistingTitlesUnderEachAccountsHeader) {
    // Two accounts of bank 9851, one title of company 1.
    executaSql("INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (9851, 'Banco Homologa');"
               "INSERT INTO velmo_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, nome) VALUES (9851, 9851, '3120', 'Centro');"
               "INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, nome, sequencial_agencia, codigo_empresa)"
               " VALUES (9851, '45120', '7', 'Cobrança Simples', 9851, 1), (9852, '45138', '2', 'Cobrança Caucionada', 9851, 1);"
               "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9851, 'Boleto Homologado', 'CO')");
    const std::string titulo = valorSql("SELECT min(sequencial_titulo_receber) FROM velmo_fin.titulo_receber WHERE codigo_empresa_local = 1");
    ASSERT_FALSE(titulo.empty());
    const std::string empresa = valorSql("SELECT razao_social FROM velmo_fis.empresa WHERE codigo_empresa = 1");
    executaSql("INSERT INTO velmo_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, "
               "sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo) VALUES "
               "(9851, 9851, " + titulo + ", 'Mora Diária', '0,033', '0,05'), "
               "(9851, 9851, " + titulo + ", 'Carteira', '09', '19'), "
               "(9852, 9851, " + titulo + ", 'Aceite', 'S', 'N'), "
               "(9851, 9851, 987654321, 'Espécie Documento', 'DM', 'DS');"
               // another station's check
               "INSERT INTO velmo_fin.divergencia_homologacao_boleto_sessao (sessao, sequencial_conta_corrente, id_especie_cobranca, "
               "sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo) VALUES "
               "('outra@sessao', 9851, 9851, " + titulo + ", 'Banco Correspondente', '0', '1')");
    auto* rel = Form::Create<receivables::TF_Rel_DivergenciaHomologacao>(nullptr);
    int linhas = 0;
    QString pagina;
    const QString pdf = QDir::temp().filePath(QStringLiteral("divergencia_%1.pdf").arg(getpid()));
    script.ExpectModal("F_Preview", [&](Form& f) {
        linhas = rel->Q_Divergencia->RecordCount();
        pagina = rel->ppRelatorio->TextosDaPagina(0).join('\n');
        rel->ppRelatorio->SalvarPdf(pdf);
        static_cast<velmo::TF_Preview&>(f).B_Sair->Click();
    });
    rel->Pr_ImprimeDivergenciaHomologacao();
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(velmo::F_Preview.Assigned());
    EXPECT_FALSE(rel->Q_Divergencia->Active());
    EXPECT_EQ(linhas, 3);
    EXPECT_EQ(rel->ppRelatorio->TamanhoPapel.id(), QPageSize::Letter);
    EXPECT_LT(pagina.indexOf("Carteira"), pagina.indexOf("Mora Diária"));
    EXPECT_LT(pagina.indexOf("Mora Diária"), pagina.indexOf("Aceite"));
    EXPECT_FALSE(pagina.contains("Espécie Documento"));
    EXPECT_FALSE(pagina.contains("Banco Correspondente"));
    // The PDF's text may give "fi" as its ligature.
    const QString texto = testpdf::textoDoPdf(pdf).replace(QChar(0xFB01), QStringLiteral("fi"));
    QFile::remove(pdf);
    const QString usuario = QString::fromStdString(valorSql("SELECT upper(session_user)"));
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    const QStringList esperados = {
        "Divergências Homologação Boleto", "Empresa:", "(01) " + QString::fromStdString(empresa), "Banco:", "9851 - Banco Homologa",
        "Agência:", "3120 - Centro", "Conta Corrente:", "45120-7 - Cobrança Simples", "45138-2 - Cobrança Caucionada",
        "Espécie Cobrança:", "9851 - Boleto Homologado", "Campo Alterado", "Valor Antigo", "Valor Novo", "0,033", "QUORVANE Software",
        "Usuário: " + usuario, "Emissão: " + hoje, "Página: 1 de 1"};
    for (const QString& e : esperados) EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
    // Each account has a header of its own.
    EXPECT_EQ(texto.count("Conta Corrente:"), 2) << texto.toStdString();
    rel->Free();
}

}  // namespace
