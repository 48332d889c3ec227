// The title detail's follow-up comments (the dialog, who may change or delete one), the
// conversions a title took part in, and the credit-bureau item's slip on demand.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Controls.h"
#include "receivables/AbreTitulo.h"
#include "receivables/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include <QFileInfo>
#include <QTabBar>

#include "platform/os/Shell.h"

using namespace platform::ui;
using receivables::TF_Acompanhamento_Titulo_Receber;
using receivables::TF_Titulo_Receber_Novo;
using receivables::TF_Titulo_Receber_Novo_Detalhe;

namespace {

using Detalhe = TF_Titulo_Receber_Novo_Detalhe;
const QString kMensagem = QString::fromUtf8("Mensagem do Sistema");

// Each test works on a cloned database, with the current user present as an employee. The list
// form lives for the whole test, and the title details are opened from it.
class AbasTitulo : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // The form is registered before it is created at the end of this set-up.
        receivables::RegistraTituloReceberNovo();
        usuario = velmo::RetornaUsuario().toStdString();
        // Adds an employee with alterar_titulo set, unless the user already has a row; an existing
        // row stays as it is. Only the column is raised to upper case, so the match relies on
        // `usuario` being in upper case.
        adminSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, alterar_titulo) SELECT 98145, '" + usuario +
                 "', 'Cobrança', '1' WHERE NOT EXISTS (SELECT 1 FROM velmo_rh.funcionario WHERE upper(username) = '" + usuario + "')");
        lista = Form::Create<TF_Titulo_Receber_Novo>(nullptr);
    }
    void TearDown() override {
        // The form is freed before the base class takes its environment down. The test for null
        // covers a set-up that stopped before the form was created.
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    void abre(qint64 chave, const std::function<void(Detalhe&)>& drive) { tituloreceberteste::abreTitulo(script, *lista, chave, drive); }
    // A failed ASSERT returns from this helper only, and the calling test goes on. The same holds
    // for `escolhe` below.
    static void clicaAba(Detalhe&, TabSheet* aba) { ASSERT_TRUE(testes::clicaAba(aba)); }
    // Selects the grid row whose author is that user.
    static void escolhe(Detalhe& d, const QString& autor) {
        ASSERT_TRUE(testes::clicaLinhaCom(d.DBGrid4, *d.Q_Comentario, QStringLiteral("USUARIO"), autor)) << autor.toStdString();
    }
    // The condition goes into the statement as it stands, so the callers quote their own texts.
    long long comentarios(const std::string& onde) {
        return std::stoll(valorSql("SELECT count(*) FROM velmo_fin.comentario_titulo_receber WHERE " + onde));
    }
    TF_Titulo_Receber_Novo* lista = nullptr;
    std::string usuario;
};

TEST_F(AbasTitulo, TheDialogTicksTheBoxByTheDateAndUntickingKeepsATypedDate) {
    abre(9901, [&](Detalhe& d) {
        clicaAba(d, d.TabSheet6);
        // Title 9901 may already have comments, so the test compares with the count found here and
        // not with a fixed number.
        const int antes = d.DBGrid4->ViewRowCount();
        script.ExpectModal("F_Acompanhamento_Titulo_Receber", [&](Form& f) {
            auto& a = static_cast<TF_Acompanhamento_Titulo_Receber&>(f);
            EXPECT_EQ(a.windowTitle(), QString::fromUtf8("Acompanhamento de Cobrança"));
            // A new comment has no next date, so the box starts unticked, and the date edit is
            // disabled and greyed.
            EXPECT_FALSE(a.CB_ProximoAcompanhamento->Checked());
            EXPECT_FALSE(a.DBDateEdit_ProximaOcorrencia->isEnabled());
            EXPECT_EQ(ColorOf(a.DBDateEdit_ProximaOcorrencia), clBtnFace());
            a.DBRichEdit_Comentario->SetText(QStringLiteral("Cliente prometeu pagar na sexta"));
            a.CB_ProximoAcompanhamento->Press();
            EXPECT_TRUE(a.DBDateEdit_ProximaOcorrencia->isEnabled());
            EXPECT_EQ(ColorOf(a.DBDateEdit_ProximaOcorrencia), clWindow());
            a.SetActiveControl(a.DBDateEdit_ProximaOcorrencia);
            a.DBDateEdit_ProximaOcorrencia->TypeText(QStringLiteral("15/01/2027"));
            // Unticking disables the edit but doesn't empty it. The query after the form closes
            // finds 2027-01-15, typed as 15/01/2027, which shows that the disabled date is still
            // stored.
            a.CB_ProximoAcompanhamento->Press();
            EXPECT_FALSE(a.DBDateEdit_ProximaOcorrencia->isEnabled());
            a.B_Grava->Press();
        });
        d.b_add_adiciona->Press();
        EXPECT_EQ(d.DBGrid4->ViewRowCount(), antes + 1);
    });
    EXPECT_EQ(comentarios("sequencial_titulo_receber = 9901 AND comentario = 'Cliente prometeu pagar na sexta' AND usuario = '" + usuario +
                          "' AND data_prox_ocorrencia = '2027-01-15' AND id_comentario_titulo_receber IS NOT NULL"),
              1);
    // A stored date opens ticked.
    abre(9901, [&](Detalhe& d) {
        clicaAba(d, d.TabSheet6);
        // The row is found by its author, not by its position, so the order of the list doesn't
        // matter.
        escolhe(d, QString::fromStdString(usuario));
        script.ExpectModal("F_Acompanhamento_Titulo_Receber", [&](Form& f) {
            auto& a = static_cast<TF_Acompanhamento_Titulo_Receber&>(f);
            EXPECT_TRUE(a.CB_ProximoAcompanhamento->Checked());
            EXPECT_TRUE(a.DBDateEdit_ProximaOcorrencia->isEnabled());
            a.B_Sair->Press();
        });
        d.b_Mod_Comentario->Press();
    });
}

// A long comment is shown whole and comes back whole when only its next follow-up is changed.
TEST_F(AbasTitulo, ALongCommentSurvivesAnEditOfItsNextFollowUp) {
    // The first part has 35 characters, and 265 more make 300. The text has no accents, so its
    // size in bytes equals the number of characters that the dialog counts.
    const std::string longo = "Cliente negociou em tres parcelas. " + std::string(265, 'x');
    ASSERT_EQ(longo.size(), 300u);
    // Inserted without a next date, so the dialog opens with the box unticked and one press in the
    // test ticks it.
    adminSql("INSERT INTO velmo_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, comentario, "
             "data_ocorrencia, usuario) VALUES (98181, 9901, '" + longo + "', '2026-12-01 09:00:00', '" + usuario + "')");
    abre(9901, [&](Detalhe& d) {
        clicaAba(d, d.TabSheet6);
        ASSERT_TRUE(testes::clicaLinhaCom(d.DBGrid4, *d.Q_Comentario, QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"), 98181));
        // The grid shows its start only.
        EXPECT_EQ(d.DBGrid4->ViewText(d.Q_Comentario->RecNo() - 1, "COMENTARIO").size(), 200);
        script.ExpectModal("F_Acompanhamento_Titulo_Receber", [&](Form& f) {
            auto& a = static_cast<TF_Acompanhamento_Titulo_Receber&>(f);
            // The dialog must load the whole comment and not the grid's 200 characters; otherwise
            // saving would cut the stored text.
            EXPECT_EQ(a.DBRichEdit_Comentario->Text().size(), 300);
            a.CB_ProximoAcompanhamento->Press();
            a.SetActiveControl(a.DBDateEdit_ProximaOcorrencia);
            a.DBDateEdit_ProximaOcorrencia->TypeText(QStringLiteral("20/01/2027"));
            a.B_Grava->Press();
        });
        d.b_Mod_Comentario->Press();
    });
    // The full text is part of the condition, so a shortened comment would give 0 here even with
    // the right date.
    EXPECT_EQ(comentarios("sequencial_titulo_receber = 9901 AND comentario = '" + longo + "' AND data_prox_ocorrencia = '2027-01-20'"), 1);
}

TEST_F(AbasTitulo, AnotherUsersCommentCannotBeChangedByButtonOrDoubleClick) {
    abre(9901, [&](Detalhe& d) {
        clicaAba(d, d.TabSheet6);
        // Selects a comment written by COBRANCA, not by the current user.
        escolhe(d, QStringLiteral("COBRANCA"));
        const QString recusa = QString::fromUtf8("Apenas o usuário de criação poderá altera-lo!");
        script.Expect("MessageBox", recusa, IDOK);
        d.b_Mod_Comentario->Press();
        script.Expect("MessageBox", recusa, IDOK);
        // The double-click is a second way into the same change, so it needs the same refusal;
        // each attempt uses up one queued answer.
        testes::duploCliqueLinha(d.DBGrid4, d.Q_Comentario->RecNo() - 1);
        ASSERT_GE(script.shown.size(), 2u);
        const DialogRecord& r = script.shown.back();
        EXPECT_EQ(r.caption, kMensagem);
        EXPECT_EQ(r.icon, QStringLiteral("information"));
        // The queued expectation held just the last sentence. The record of the shown dialog lets
        // the test compare the complete text, along with the caption and the icon above.
        EXPECT_EQ(r.text,
                  QString::fromUtf8("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"));
    });
}

TEST_F(AbasTitulo, DeletionFollowsTheSalesParametersAndTheCollectionUsers) {
    // The user's own comment depends on `usuarioExclui`. Another user's needs both `outrosExclui`
    // and `listado`: the third case is listed but not permitted, the fifth permitted but not
    // listed, and both are refused.
    struct Caso {
        const char* nome;
        bool proprio;
        int usuarioExclui, outrosExclui;
        bool listado, exclui;
    };
    const Caso casos[] = {
        {"o próprio com permissão", true, 1, 0, false, true},
        {"o próprio sem permissão", true, 0, 0, false, false},
        {"de outro sem permissão para outros", false, 1, 0, true, false},
        {"de outro, usuário listado", false, 0, 1, true, true},
        {"de outro, usuário não listado", false, 1, 1, false, false},
    };
    // The cases share one database, so each starts by removing the title's comments and the list
    // of collection users that the case before left.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("DELETE FROM velmo_fin.comentario_titulo_receber WHERE sequencial_titulo_receber = 9902");
        adminSql("DELETE FROM velmo_ven.parametros_usuario_cobranca");
        adminSql("INSERT INTO velmo_fin.comentario_titulo_receber (sequencial_titulo_receber, comentario, data_ocorrencia, usuario) VALUES "
                 "(9902, 'Ligar de novo', velmo.sysdate(), '" + std::string(c.proprio ? usuario : "COBRANCA") + "')");
        // Both parameters are written in every round, and before the detail opens, so a case
        // inherits nothing from the one before.
        adminSql("UPDATE velmo_ven.parametros SET bo_permite_usuario_excluir = " + std::to_string(c.usuarioExclui) +
                 ", bo_permite_outros_excluir = " + std::to_string(c.outrosExclui) + " WHERE codigo_empresa = 1");
        if (c.listado) adminSql("INSERT INTO velmo_ven.parametros_usuario_cobranca (codigo_empresa, usuario) VALUES (1, '" + usuario + "')");
        abre(9902, [&](Detalhe& d) {
            clicaAba(d, d.TabSheet6);
            ASSERT_EQ(d.DBGrid4->ViewRowCount(), 1);
            // The choice of the queued dialog is a check in itself: a permitted deletion asks
            // first, and a forbidden one explains itself without asking.
            if (c.exclui)
                script.Expect("MessageDlg", "Deseja excluir registro?", mrYes);
            else
                script.Expect("MessageBox",
                              QString::fromUtf8("Não foi possível excluir o comentário. Por favor, verifique os parametros de "
                                                "\"Crédito e Cobrança\" nos Parâmetros de Vendas!"),
                              IDOK);
            d.b_exclui_comentario->Press();
            EXPECT_EQ(d.DBGrid4->ViewRowCount(), c.exclui ? 0 : 1);
        });
        // The grid was checked while the form was open; this makes sure that the table agrees with
        // it.
        EXPECT_EQ(comentarios("sequencial_titulo_receber = 9902"), c.exclui ? 0 : 1);
        // The record of shown dialogs grows with each case; clearing it keeps the cases apart.
        script.shown.clear();
    }
}

TEST_F(AbasTitulo, ConversaoShowsTheOriginsOfEveryConversionAndTheDestinationsOfTheLast) {
    abre(18303, [&](Detalhe& d) {
        clicaAba(d, d.TabConversao);
        // Of the two origins, one is the opened title itself. There is a single destination,
        // 18304, because the destinations come from the last conversion alone.
        ASSERT_EQ(d.DBGrid_Origem->ViewRowCount(), 2);
        EXPECT_EQ(d.DBGrid_Origem->ViewText(0, "SEQUENCIAL_TITULO_ORIGEM"), QStringLiteral("18301"));
        // The grid's texts follow the Brazilian format: 2.400,00 is two thousand four hundred.
        EXPECT_EQ(d.DBGrid_Origem->ViewText(0, "VALOR"), QStringLiteral("2.400,00"));
        EXPECT_EQ(d.DBGrid_Origem->ViewText(1, "SEQUENCIAL_TITULO_ORIGEM"), QStringLiteral("18303"));
        ASSERT_EQ(d.DBGrid_Destino->ViewRowCount(), 1);
        EXPECT_EQ(d.DBGrid_Destino->ViewText(0, "SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("18304"));
        EXPECT_EQ(d.DBGrid_Destino->ViewText(0, "VALOR"), QStringLiteral("1.260,00"));
        EXPECT_EQ(d.DBGrid_Destino->ViewText(0, "NUMERO_TITULO"), QStringLiteral("CNV-18304"));
    });
    // A title that took part in no conversion opens the tab with both grids empty and without a
    // message.
    abre(9902, [&](Detalhe& d) {
        clicaAba(d, d.TabConversao);
        EXPECT_EQ(d.DBGrid_Origem->ViewRowCount(), 0);
        EXPECT_EQ(d.DBGrid_Destino->ViewRowCount(), 0);
    });
}

TEST_F(AbasTitulo, PefinListsTheItemAndVisualizaRefusesAnOpenBatch) {
    abre(18306, [&](Detalhe& d) {
        clicaAba(d, d.TabSerasa);
        ASSERT_EQ(d.DBGrid_OrigemSerasa->ViewRowCount(), 1);
        EXPECT_EQ(d.DBGrid_OrigemSerasa->ViewText(0, "VALOR"), QStringLiteral("415,75"));
        ASSERT_EQ(d.DBGrid_BoletoSerasa->ViewRowCount(), 1);
        EXPECT_EQ(d.DBGrid_BoletoSerasa->ViewText(0, "VALOR_BOLETO"), QStringLiteral("415,75"));
        // The button is enabled although the batch is still open. Having an item is enough for
        // that; the state of the batch is examined when the button is pressed.
        ASSERT_TRUE(d.btnVisualizaBoletoSerasa->isEnabled());
        script.Expect("MessageDlg",
                      QString::fromUtf8("Atenção! Não é possivel visualizar o boleto pois a remessa 77 ainda não foi fechada. "
                                        "Por favor, verifique!"),
                      mrOk);
        d.btnVisualizaBoletoSerasa->Press();
    });
    // Without an item there is no slip to show, so the button is disabled and needs no message.
    abre(9902, [&](Detalhe& d) {
        clicaAba(d, d.TabSerasa);
        EXPECT_EQ(d.DBGrid_BoletoSerasa->ViewRowCount(), 0);
        EXPECT_FALSE(d.btnVisualizaBoletoSerasa->isEnabled());
    });
}

TEST_F(AbasTitulo, AFailingSlipLeavesNoTemporaryTitleAndNoLink) {
    // Counted before and after: showing the slip works through a temporary title, and a failure
    // must not leave that title behind.
    const std::string titulos = valorSql("SELECT count(*) FROM velmo_fin.titulo_receber");
    // Without a bank account the slip service refuses the title.
    adminSql("UPDATE velmo_fin.titulo_receber SET codigo_banco = NULL, sequencial_conta_corrente = NULL WHERE sequencial_titulo_receber = 18305");
    abre(18305, [&](Detalhe& d) {
        clicaAba(d, d.TabSerasa);
        ASSERT_TRUE(d.btnVisualizaBoletoSerasa->isEnabled());
        script.Expect("MessageDlg", "", mrOk);
        // The handler is called directly instead of through Press, so that the exception it lets
        // out reaches this check.
        EXPECT_ANY_THROW(d.btnVisualizaBoletoSerasaClick(d.btnVisualizaBoletoSerasa));
        // The item's query must hold no unsaved change either, or a later save could still write
        // the link to the temporary title.
        EXPECT_FALSE(d.Q_BoletoSerasa->UpdatesPending());
    });
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_receber"), titulos);
    // The coalesce turns a missing link into an empty text, so the comparison passes when no
    // generated title was recorded.
    EXPECT_EQ(valorSql("SELECT coalesce(CAST(sequencial_titulo_gerado AS text), '') FROM velmo_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 18331"), "");
}

}  // namespace

namespace {

TEST_F(AbasTitulo, VisualizaOnAClosedBatchShowsTheSlipAndKeepsNoTitle) {
    const std::string titulos = valorSql("SELECT count(*) FROM velmo_fin.titulo_receber");
    QStringList abertos;
    // The launcher is one function shared by the whole program and handed out by reference. It is
    // saved here because the replacement refers to a local list and must not outlive this test.
    const platform::os::Launcher salvo = platform::os::launcher();
    platform::os::launcher() = [&](const QString& programa, const QStringList& argumentos) {
        // Keeps the program and the bare file name, as the folder may differ between runs. With no
        // arguments the index is -1, for which value() gives an empty string instead of failing.
        abertos << programa + " " + QFileInfo(argumentos.value(argumentos.size() - 1)).fileName();
        // Reports a successful launch although nothing was started, so the caller goes on as if
        // the slip were open.
        return true;
    };
    abre(18305, [&](Detalhe& d) {
        clicaAba(d, d.TabSerasa);
        d.btnVisualizaBoletoSerasa->Press();
        // The button has to be usable again after the slip was shown, so the clerk can open it a
        // second time.
        EXPECT_TRUE(d.btnVisualizaBoletoSerasa->isEnabled());
    });
    // Restored before the checks, so that their outcome has no effect on it.
    platform::os::launcher() = salvo;
    // Exactly one launch is expected; on failure the message lists what was opened.
    EXPECT_EQ(abertos.size(), 1) << abertos.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_receber"), titulos);
    // The part before the slash is the generated title, empty because it isn't kept. The part
    // after it says that boleto_impresso was filled in, so the item remembers that its slip was
    // shown.
    EXPECT_EQ(valorSql("SELECT coalesce(CAST(sequencial_titulo_gerado AS text), '') || '/' || CAST(boleto_impresso IS NOT NULL AS text) "
                       "FROM velmo_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 18331"),
              "/true");
}

}  // namespace
