// The slip-configuration approval check over the slip query's row of a title: an account under
// review stores its key with a history row and warns; an approved one compares the configuration
// with its stored key and writes this session's divergence rows.
#include <gtest/gtest.h>

#include "DadosBoletoFixture.h"
#include "fixtures/TesteBanco.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "slips/U_ValidacaoHomologacaoBoleto.h"

using platform::ui::DialogScript;
using platform::ui::Form;
using platform::ui::ScopedDialogScript;
using slips::TF_eDocImpressaoBoleto;

namespace {

// Account 4701 starts with an approval row whose homologado is NULL, which the check treats as
// under review; account 4702 has no row until a test inserts one. Tests change these rows by SQL
// and reopen the slip query through fonte(), so an update to the title has to come before that
// call to be seen.
class HomologacaoBoleto : public testdb::TesteBancoComDatabase {
protected:
    void SetUp() override {
        TesteBancoComDatabase::SetUp();
        executaSql(boletoteste::kDadosBoleto);
        executaSql("INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito) VALUES (4702, '999', '1');"
                   "INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES "
                   "(4701, 4701, NULL)");
        servico = Form::Create<TF_eDocImpressaoBoleto>(nullptr);
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    }
    void TearDown() override {
        // A dialog the test expected but the check did not show would otherwise go unnoticed, so
        // leftovers in the script fail here.
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
        if (servico) servico->Free();
        TesteBancoComDatabase::TearDown();
    }
    // The slip query on title 4721 and the check's sources over it.
    slips::FonteHomologacaoBoleto fonte(const QString& observacao = QStringLiteral("Obs")) {
        // List 10 is emptied first because a test may call fonte() several times, and the query
        // must hold title 4721 alone.
        velmo::LimpaClausulaIn(10);
        velmo::InsereClausulaIn(10, 4721);
        servico->AbreConsultaBoletos(false, QStringLiteral("M"), 0, QDateTime(QDate(2026, 12, 11), QTime()));
        EXPECT_TRUE(servico->Q_Impressao_Boleto_Laser->Locate("SEQUENCIAL_TITULO_RECEBER", 4721));
        // The source points at the form's own query and reads its current row, so it is good only
        // while servico lives and the cursor stays put.
        return {servico->Q_Impressao_Boleto_Laser.get(), nullptr, nullptr, observacao, QStringLiteral("01"),
                QStringLiteral("1234|5||||")};
    }
    QString configuracao(const slips::FonteHomologacaoBoleto& f) {
        return slips::MontaChaveHomologacaoBoleto(*f.Boleto, f.ParametrosFinanceiro, f.Parametros, f.ObservacaoBoleto, f.PostoAgencia,
                                                  f.DadosAgenciaBoleto);
    }
    // Marks the approval row approved with the key of these items.
    void aprova(const QStringList& itens, int conta = 4701) {
        // An empty list stands for an approval without a key, so empty text is stored instead of
        // an encrypted one; other lists are joined with | and then encrypted.
        const QString chave = itens.isEmpty() ? QString() : velmo::CriptografaTexto("E", itens.join('|'), QString());
        db->exec("UPDATE velmo_fin.homologacao_boleto SET homologado = 1, versao_chave_boleto = 1, chave_boleto = :c "
                 "WHERE sequencial_conta_corrente = :conta",
                 {{"c", chave}, {"conta", conta}});
    }
    std::string divergencias() {
        // The coalesce calls matter: in SQL a NULL joined to text gives NULL, and string_agg would
        // drop that row. Sorting by field name makes the text independent of the order of writing.
        return valorSql("SELECT string_agg(campo_alterado || '=' || coalesce(valor_antigo, '') || '>' || coalesce(valor_novo, ''), ' | ' "
                        "ORDER BY campo_alterado) FROM velmo_fin.divergencia_homologacao_boleto");
    }
    TF_eDocImpressaoBoleto* servico = nullptr;
    DialogScript script;
};

TEST_F(HomologacaoBoleto, UnderReviewTheKeyIsStoredWithItsHistoryAndAWarning) {
    ScopedDialogScript s(script);
    const auto f = fonte();
    const QString atual = configuracao(f);
    EXPECT_EQ(velmo::SeparaTexto(atual, "|").size(), 58);
    script.Expect("MessageBox", "ATENÇÃO! Conta Corrente em Homologação!", int(platform::ui::IDOK));
    slips::ValidaChaveHomologacaoBoleto(f);
    EXPECT_EQ(script.shown.back().caption, ".:: Advertência ::.");
    EXPECT_EQ(script.shown.back().icon, "warning");
    // One NULL among these columns would turn the whole text to NULL, so the match also proves
    // that each was filled. homologado went from NULL to 0, which still means under review.
    EXPECT_EQ(valorSql("SELECT homologado || '/' || versao_chave_boleto || '/' || (usuario_chave_boleto = upper(session_user)) || '/' || "
                       "(data_chave_boleto IS NOT NULL) FROM velmo_fin.homologacao_boleto WHERE sequencial_conta_corrente = 4701"),
              "0/1/true/true");
    const QString guardada = QString::fromStdString(valorSql("SELECT chave_boleto FROM velmo_fin.homologacao_boleto "
                                                             "WHERE sequencial_conta_corrente = 4701"));
    EXPECT_NE(guardada, atual);
    EXPECT_EQ(velmo::CriptografaTexto("D", guardada, QString()), atual);
    EXPECT_EQ(valorSql("SELECT count(1) || '/' || min(tipo) || '/' || min(sequencial_titulo_receber) || '/' || min(id_especie_cobranca) "
                       "FROM velmo_fin.historico_homologacao WHERE sequencial_conta_corrente = 4701"),
              "1/B/4721/4701");
    // The shared approval record is back at 0 once the check returns, so this title's approval is
    // not left behind for the next slip.
    EXPECT_EQ(slips::HomologacaoBoletoAtual.Id_homologacao_boleto, 0);
}

TEST_F(HomologacaoBoleto, AnApprovedConfigurationIsComparedItemByItemWithItsStoredKey) {
    ScopedDialogScript s(script);
    const auto f = fonte();
    const QStringList atual = velmo::SeparaTexto(configuracao(f), "|");
    QStringList mudada = atual;
    // Items count from 0: 8 is compared as Carteira and 6 as Mora Diária. A divergence reads old
    // value, then new one, so 0,5 against an empty current interest gives 0,5>.
    mudada[8] = "CARTEIRA ANTIGA";
    mudada[6] = "0,5";
    QStringList comBarra = atual;
    comBarra[42] = "Obs";
    // The quantity divergence reports the last index, not the count: 58 items give 57, the
    // observation O|bs splits into two items and gives 58, and a missing key gives -1. When the
    // counts differ, that row stands alone and no item is compared.
    const struct {
        const char* nome;
        QStringList guardados;
        QString observacao;
        const char* esperado;
        bool mensagem;
    } casos[] = {
        {"unchanged", atual, "Obs", nullptr, false},
        {"wallet and daily interest", mudada, "Obs", "Carteira=CARTEIRA ANTIGA>09 | Mora Diária=0,5>", false},
        {"a value holding |", comBarra, "O|bs", "ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE=57>58", true},
        {"no stored key", {}, "Obs", "ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE=-1>57", true},
    };
    // Another station's divergence stays where it is.
    executaSql("INSERT INTO velmo_fin.divergencia_homologacao_boleto_sessao (sessao, campo_alterado) VALUES ('outra@sessao', 'Aceite')");
    // The cases share one approval row and one session, so the check has to replace the rows of
    // the run before: the wallet case leaves two, and the next case must find just its own.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        aprova(c.guardados);
        if (c.mensagem)
            script.Expect("MessageBox", "Houve Alteração na quantidade de registro que compõem a chave de homologação!",
                          int(platform::ui::IDOK));
        slips::ValidaChaveHomologacaoBoleto(fonte(c.observacao));
        if (c.mensagem) EXPECT_EQ(script.shown.back().caption, ".:: Erro ::.");
        EXPECT_EQ(divergencias(), c.esperado ? c.esperado : "");
        EXPECT_EQ(slips::ExisteDivergenciaHomologacao(), c.esperado != nullptr);
        EXPECT_EQ(valorSql("SELECT count(1) FROM velmo_fin.historico_homologacao"), "0");
    }
    EXPECT_EQ(valorSql("SELECT count(1) FROM velmo_fin.divergencia_homologacao_boleto_sessao WHERE sessao = 'outra@sessao'"), "1");
}

TEST_F(HomologacaoBoleto, ACorrespondentAccountsApprovalRowIsTheOneUsedAndNoRowNoCheck) {
    ScopedDialogScript s(script);
    executaSql("UPDATE velmo_fin.titulo_receber SET seq_conta_correspondente = 4702 WHERE sequencial_titulo_receber = 4721");
    // Without a row for the correspondent account nothing is written.
    slips::ValidaChaveHomologacaoBoleto(fonte());
    EXPECT_EQ(valorSql("SELECT count(1) FROM velmo_fin.historico_homologacao"), "0");
    // homologado 0 counts as under review just like NULL. The account in the history and the empty
    // key of 4701 then show that the title's own account was not used in place of the
    // correspondent one.
    executaSql("INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES "
               "(4701, 4702, 0)");
    script.Expect("MessageBox", "ATENÇÃO! Conta Corrente em Homologação!", int(platform::ui::IDOK));
    slips::ValidaChaveHomologacaoBoleto(fonte());
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(sequencial_conta_corrente AS text), ',') FROM velmo_fin.historico_homologacao"), "4702");
    EXPECT_EQ(valorSql("SELECT count(1) FROM velmo_fin.homologacao_boleto WHERE sequencial_conta_corrente = 4701 "
                       "AND chave_boleto IS NULL"),
              "1");
}

}  // namespace
