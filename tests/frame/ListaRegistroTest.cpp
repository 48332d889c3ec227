// The bank list and its record screen driven offscreen: new, change with and without the update
// right, view, delete, a failing save, and the close question.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "fixtures/Parametros.h"
#include "fixtures/TesteBanco.h"
#include "frame/C_DetailGrid5.h"
#include "frame/C_EntryGrid5.h"
#include "frame/U_Banco.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_Listagem.h"
#include "frame/U_Preview.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using namespace velmo;

static PGconn* g_lista = nullptr;

class ListaRegistro : public testdb::TesteBanco {
protected:
    // The register screens commit what they save: each test rewrites its banks.
    ListaRegistro() : TesteBanco(false) {}
    void SetUp() override {
        if (!DataModule_Library || !DataModule_Library->Database1->connected()) {
            g_lista = testdb::connect();
            InicializaBiblioteca();
            PQclear(PQexec(g_lista, parametros::sessao({{"*BDE*LANGUAGE", "1", 1}, {"*BDE*DEFAULT COMPANY", "1", 2}}).sql.c_str()));
            velmo::DBSync(g_lista);
        }
        usaConexao(db().handle());
        db().exec("DELETE FROM velmo_fin.titulo_receber WHERE codigo_banco BETWEEN 900 AND 999");
        db().exec("DELETE FROM velmo_fin.banco WHERE codigo_banco BETWEEN 900 AND 999");
        db().exec("INSERT INTO velmo_fin.banco (codigo_banco, nome, home_page, ativo) VALUES (901, 'BANCO A', 'www.a.com.br', '1'), "
                  "(902, 'BANCO B', NULL, '1')");
        direitos(0, 0, 0);
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    }
    void TearDown() override {
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
        if (lista) lista->Free();
        direitos(0, 0, 0);
        TesteBanco::TearDown();
    }
    static platform::db::Database& db() { return platform::db::Database::byName("Data_Base"); }
    static void direitos(int i, int u, int d) {
        db().exec(QStringLiteral("CALL velmo.pkg_velmo__set_direitos(%1, %2, %3)").arg(i).arg(u).arg(d));
    }
    static QString nome(int codigo) {
        return db().scalar("SELECT nome FROM velmo_fin.banco WHERE codigo_banco = :c", {{"c", codigo}}).toString();
    }
    static int linhas() { return db().scalar("SELECT count(*) FROM velmo_fin.banco WHERE codigo_banco BETWEEN 900 AND 999").toInt(); }
    TF_Banco* abre() {
        lista = Form::Create<TF_Banco>(nullptr);
        lista->Show();
        return lista;
    }
    // The error form the application shows for a failed action.
    void esperaErro(QString* memo = nullptr) {
        script.ExpectModal("F_Erro", [memo](Form& f) {
            if (memo) *memo = static_cast<TF_Erro&>(f).Memo1->toPlainText();
            static_cast<TF_Erro&>(f).SpeedButton1->Press();
        });
    }
    static TF_Banco_Detalhe& det(Form& f) { return static_cast<TF_Banco_Detalhe&>(f); }
    // The name typed as a clerk does: the focus goes to it first (leaving the code).
    static void digitaNome(TF_Banco_Detalhe& d, const QString& nome) {
        d.SetActiveControl(d.DBEdit2);
        d.DBEdit2->TypeText(nome);
    }
    DialogScript script;
    TF_Banco* lista = nullptr;
};

TEST_F(ListaRegistro, NewChangeAndDeleteWriteTheListsOwnRows) {
    ScopedDialogScript s(script);
    auto* l = abre();
    EXPECT_EQ(l->B_Altera->text(), "&Altera");
    EXPECT_TRUE(l->B_Novo->isEnabled());
    EXPECT_EQ(l->MainTable->RecordCount(), 2);
    script.ExpectModal("F_Banco_Detalhe", [](Form& f) {
        EXPECT_EQ(det(f).MainTable->FieldByName("LEIAUTE_PAGFOR").AsString(), "CNAB 240");
        det(f).DBEdit1->TypeText("903");
        digitaNome(det(f), "BANCO C");
        det(f).B_Grava->Press();
    });
    l->B_Novo->Press();
    EXPECT_EQ(nome(903), "BANCO C");
    EXPECT_EQ(l->MainTable->RecordCount(), 3);
    EXPECT_FALSE(db().inTransaction());

    ASSERT_TRUE(l->MainTable->Locate("CODIGO_BANCO", 901));
    script.ExpectModal("F_Banco_Detalhe", [](Form& f) {
        EXPECT_EQ(det(f).DBEdit2->text(), "BANCO A");
        digitaNome(det(f), "BANCO ALTERADO");
        det(f).Grava1->Click();
    });
    l->Altera1->Click();
    EXPECT_EQ(nome(901), "BANCO ALTERADO");
    EXPECT_EQ(l->MainTable->FieldByName("NOME").AsString(), "BANCO ALTERADO");

    // Delete asks; No keeps the row, Yes deletes it.
    ASSERT_TRUE(l->MainTable->Locate("CODIGO_BANCO", 902));
    script.Expect("MessageDlg", "Deseja excluir registro?", int(mrNo));
    l->B_Exclui->Press();
    EXPECT_EQ(linhas(), 3);
    script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
    l->B_Exclui->Press();
    EXPECT_EQ(linhas(), 2);
    EXPECT_FALSE(l->MainTable->Locate("CODIGO_BANCO", 902));
    EXPECT_FALSE(l->MainTable->UpdatesPending());
}

// What the preview of a list's print got: the listing global while it shows, the page's texts.
struct ListagemVista {
    bool global = false;
    QStringList textos;
    Qt::Alignment alinhamentoNome{};
};

// Print on the bank list previews the listing of its grid: the screen's title, the grid's column
// titles and the rows; the listing is freed when the preview closes.
TEST_F(ListaRegistro, PrintPreviewsTheListingOfTheGridWithTheScreensTitle) {
    ScopedDialogScript s(script);
    auto* l = abre();
    ListagemVista v;
    script.ExpectModal("F_Preview", [&](Form& f) {
        auto& p = static_cast<TF_Preview&>(f);
        v.global = F_Listagem.Assigned() && p.ppViewer1->relatorio() == F_Listagem.get();
        v.textos = p.ppViewer1->relatorio()->TextosDaPagina(0);
        p.B_Sair->Press();
    });
    l->B_Print->Press();
    EXPECT_TRUE(v.global);
    EXPECT_FALSE(F_Listagem.Assigned());
    EXPECT_FALSE(F_Preview.Assigned());
    ASSERT_GE(v.textos.size(), 4);
    EXPECT_EQ(v.textos[0], "Listagem Banco");
    EXPECT_EQ(v.textos[1], "Código Nome Home Page");
    EXPECT_TRUE(v.textos.contains("901 BANCO A www.a.com.br")) << v.textos.join('|').toStdString();
    EXPECT_TRUE(v.textos.contains("902 BANCO B")) << v.textos.join('|').toStdString();

    // The menu item does the same.
    script.ExpectModal("F_Preview", [&](Form& f) { static_cast<TF_Preview&>(f).B_Sair->Press(); });
    l->Imprime1->Click();
}

// Generation 5 lists the grid it is given through TF_Listagem5: a banded view prints only its
// visible columns, texts right-justified; the title takes the translated prefix.
TEST_F(ListaRegistro, Generation5PrintsABandedViewsVisibleColumns) {
    ScopedDialogScript s(script);
    auto* l = Form::Create<TF_EntryGrid5>(nullptr);
    l->setWindowTitle("Bancos");
    l->MainTable->SetSql("SELECT codigo_banco, nome, ativo FROM velmo_fin.banco WHERE codigo_banco BETWEEN 900 AND 999 "
                         "ORDER BY codigo_banco");
    auto* visao = new Grid(l->Panel_Client, "cxGridBandTV1", l->DS_MainTable);
    Panel::SetAlign(visao, Align::Client);
    const struct {
        const char* campo;
        const char* titulo;
        bool visivel;
    } colunas[] = {{"CODIGO_BANCO", "Código", true}, {"NOME", "Nome", true}, {"ATIVO", "Ativo", false}};
    for (const auto& k : colunas) {
        GridColumn c;
        c.FieldName = k.campo;
        c.Caption = k.titulo;
        c.Visible = k.visivel;
        visao->AddColumn(c);
    }
    l->cxGridBandTV = visao;
    l->Show();
    ListagemVista v;
    script.ExpectModal("F_Preview", [&](Form& f) {
        auto& p = static_cast<TF_Preview&>(f);
        v.global = F_Listagem5.Assigned() && p.ppViewer1->relatorio() == F_Listagem5.get();
        v.textos = p.ppViewer1->relatorio()->TextosDaPagina(0);
        v.alinhamentoNome = F_Listagem5->DetailBand1->elementos.at(1)->alinhamento;
        p.B_Sair->Press();
    });
    l->B_Print->Press();
    l->Free();
    EXPECT_TRUE(v.global);
    EXPECT_FALSE(F_Listagem5.Assigned());
    ASSERT_GE(v.textos.size(), 4);
    EXPECT_EQ(v.textos[0], "Listagem Bancos");
    EXPECT_EQ(v.textos[1], "Código Nome");
    EXPECT_EQ(v.textos[2], "901 BANCO A");
    EXPECT_EQ(v.textos[3], "902 BANCO B");
    EXPECT_EQ(v.alinhamentoNome, Qt::AlignRight);
}

TEST_F(ListaRegistro, WithoutTheUpdateRightTheRecordOpensReadOnlyAndANewRecordRestoresIt) {
    direitos(0, 1, 1);
    ScopedDialogScript s(script);
    auto* l = abre();
    EXPECT_EQ(l->B_Altera->text(), "&Visualiza");
    EXPECT_TRUE(l->B_Altera->isEnabled());
    EXPECT_FALSE(l->B_Exclui->isEnabled());
    EXPECT_FALSE(l->Exclui1->isEnabled());
    ASSERT_TRUE(l->MainTable->Locate("CODIGO_BANCO", 901));
    script.ExpectModal("F_Banco_Detalhe", [](Form& f) {
        auto& d = det(f);
        EXPECT_FALSE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.B_Novo->isEnabled());
        EXPECT_FALSE(d.Grava1->isEnabled());
        EXPECT_FALSE(d.Novo1->isEnabled());
        EXPECT_TRUE(d.B_Sair->isEnabled());
        EXPECT_TRUE(d.Sair1->isEnabled());
        EXPECT_TRUE(d.DBEdit2->isEnabled());  // data edits stay enabled
        digitaNome(d, "NAO GRAVA");
        d.B_Sair->Press();  // no question without the right
    });
    l->B_Altera->Press();
    EXPECT_EQ(nome(901), "BANCO A");
    EXPECT_EQ(l->MainTable->FieldByName("NOME").AsString(), "BANCO A");
    EXPECT_EQ(l->MainTable->State(), platform::db::DataSetState::Browse);

    // A second viewing disables again and keeps the states saved by the first.
    script.ExpectModal("F_Banco_Detalhe", [](Form& f) {
        EXPECT_FALSE(det(f).B_Grava->isEnabled());
        EXPECT_FALSE(det(f).Novo1->isEnabled());
        det(f).B_Sair->Press();
    });
    l->B_Altera->Press();

    // A new-record opening gives the buttons back, with the insert right only.
    script.ExpectModal("F_Banco_Detalhe", [](Form& f) {
        EXPECT_TRUE(det(f).B_Grava->isEnabled());
        EXPECT_TRUE(det(f).B_Novo->isEnabled());
        EXPECT_TRUE(det(f).Grava1->isEnabled());
        EXPECT_TRUE(det(f).Novo1->isEnabled());
        det(f).B_Sair->Press();  // still no close question without the update right
    });
    l->F_Banco_Detalhe->NovoRegistro(l->MainTable);
    EXPECT_EQ(l->MainTable->RecordCount(), 2);
    EXPECT_EQ(linhas(), 2);
}

TEST_F(ListaRegistro, ViewingSwitchesSavingOffAndGivesItBack) {
    ScopedDialogScript s(script);
    auto* l = abre();
    auto* d = Form::Create<TF_Banco_Detalhe>(l);
    script.ExpectModal("F_Banco_Detalhe", [](Form& f) {
        EXPECT_FALSE(det(f).B_Grava->isEnabled());
        EXPECT_FALSE(det(f).Grava1->isEnabled());
        EXPECT_FALSE(det(f).B_Novo->isEnabled());
        EXPECT_EQ(det(f).DBEdit2->text(), "BANCO A");
        det(f).B_Sair->Press();
    });
    ASSERT_TRUE(l->MainTable->Locate("CODIGO_BANCO", 901));
    d->ConsultaRegistro(l->MainTable);
    EXPECT_TRUE(d->B_Grava->isEnabled());
    EXPECT_TRUE(d->Novo1->isEnabled());
}

TEST_F(ListaRegistro, AFailingSaveRollsBackAndLeavesTheTypedRowInEdit) {
    ScopedDialogScript s(script);
    auto* l = abre();
    QString memo;
    script.ExpectModal("F_Banco_Detalhe", [&](Form& f) {
        auto& d = det(f);
        d.DBEdit1->TypeText("901");  // a code that exists: the database refuses the row
        digitaNome(d, "BANCO D");
        esperaErro(&memo);
        EXPECT_FALSE(d.B_Grava->Press());
        EXPECT_EQ(d.ModalResult(), int(mrNone));  // still open
        EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Edit);
        EXPECT_EQ(d.DBEdit1->text(), "901");
        EXPECT_EQ(d.DBEdit2->text(), "BANCO D");
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(linhas(), 2);
        EXPECT_EQ(nome(901), "BANCO A");
        d.DBEdit1->TypeText("904");
        d.B_Grava->Press();
    });
    l->B_Novo->Press();
    EXPECT_FALSE(memo.isEmpty());
    EXPECT_EQ(nome(904), "BANCO D");
    EXPECT_EQ(l->MainTable->RecordCount(), 3);

    // A delete the database refuses brings the row back.
    db().exec("INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, codigo_banco) VALUES (990001, 902)");
    ASSERT_TRUE(l->MainTable->Locate("CODIGO_BANCO", 902));
    script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
    esperaErro();
    l->B_Exclui->Press();
    EXPECT_FALSE(db().inTransaction());
    EXPECT_TRUE(l->MainTable->Locate("CODIGO_BANCO", 902));
    EXPECT_EQ(l->MainTable->RecordCount(), 3);
    EXPECT_EQ(linhas(), 3);
}

TEST_F(ListaRegistro, TheCloseQuestionsThreeAnswers) {
    ScopedDialogScript s(script);
    auto* l = abre();
    ASSERT_TRUE(l->MainTable->Locate("CODIGO_BANCO", 901));
    const QString pergunta = "Dados alterados. Deseja gravar o registro?";
    // An unchanged row closes without a question.
    script.ExpectModal("F_Banco_Detalhe", [](Form& f) { det(f).B_Sair->Press(); });
    l->B_Altera->Press();
    // Cancel keeps the screen open; No then drops the change.
    script.ExpectModal("F_Banco_Detalhe", [&](Form& f) {
        digitaNome(det(f), "TALVEZ");
        det(f).B_Sair->Press();
        EXPECT_EQ(f.ModalResult(), int(mrNone));
        EXPECT_TRUE(f.isVisible());
        det(f).Sair1->Click();
    });
    script.Expect("MessageDlg", pergunta, int(mrCancel));
    script.Expect("MessageDlg", pergunta, int(mrNo));
    l->B_Altera->Press();
    EXPECT_EQ(nome(901), "BANCO A");
    EXPECT_EQ(l->MainTable->FieldByName("NOME").AsString(), "BANCO A");
    EXPECT_FALSE(l->MainTable->UpdatesPending());
    // Yes saves.
    script.ExpectModal("F_Banco_Detalhe", [](Form& f) {
        digitaNome(det(f), "SIM");
        det(f).B_Sair->Press();
    });
    script.Expect("MessageDlg", pergunta, int(mrYes));
    l->B_Altera->Press();
    EXPECT_EQ(nome(901), "SIM");
    EXPECT_FALSE(db().inTransaction());
    size_t perguntas = 0;
    for (auto& r : script.shown)
        if (r.text == pergunta) {
            ++perguntas;
            EXPECT_EQ(r.icon, "confirmation");
            EXPECT_EQ(r.buttons, QStringList({"Yes", "No", "Cancel"}));
        }
    EXPECT_EQ(perguntas, 3u);
}

TEST_F(ListaRegistro, AtualizaValueFieldsRereadsTheRowOrLeavesItWhenItsKeyIsGone) {
    ScopedDialogScript s(script);
    auto* l = abre();
    ASSERT_TRUE(l->MainTable->Locate("CODIGO_BANCO", 901));
    db().exec("UPDATE velmo_fin.banco SET nome = 'RELIDO', ativo = '0' WHERE codigo_banco = 901");
    l->AtualizaValueFields("CODIGO_BANCO");
    EXPECT_EQ(l->MainTable->FieldByName("NOME").AsString(), "RELIDO");
    EXPECT_EQ(l->MainTable->FieldByName("ATIVO").AsString(), "0");
    EXPECT_FALSE(l->MainTable->UpdatesPending());
    EXPECT_EQ(l->MainTable->State(), platform::db::DataSetState::Browse);
    // The fresh values are the stored ones: a later change writes from them.
    script.ExpectModal("F_Banco_Detalhe", [](Form& f) {
        EXPECT_EQ(det(f).DBEdit2->text(), "RELIDO");
        digitaNome(det(f), "DEPOIS");
        det(f).B_Grava->Press();
    });
    l->B_Altera->Press();
    EXPECT_EQ(nome(901), "DEPOIS");

    ASSERT_TRUE(l->MainTable->Locate("CODIGO_BANCO", 902));
    db().exec("DELETE FROM velmo_fin.banco WHERE codigo_banco = 902");
    l->AtualizaValueFields("CODIGO_BANCO");
    EXPECT_EQ(l->MainTable->FieldByName("NOME").AsString(), "BANCO B");
    EXPECT_EQ(l->MainTable->RecordCount(), 2);
    EXPECT_FALSE(l->MainTable->UpdatesPending());
}

TEST_F(ListaRegistro, Generation5ExcluiRegistroTakesTheGivenAnswerWithoutAsking) {
    ScopedDialogScript s(script);
    auto* l = abre();
    auto* d = Form::Create<TF_DetailGrid5>(l);
    const struct {
        int retorno;
        int linhas;
    } casos[] = {{mrNo, 2}, {mrCancel, 2}, {mrYes, 1}};
    for (auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "retorno " << c.retorno);
        ASSERT_TRUE(l->MainTable->Locate("CODIGO_BANCO", 902));
        d->ExcluiRegistro(l->MainTable, false, c.retorno);
        EXPECT_EQ(linhas(), c.linhas) << c.retorno;
        EXPECT_EQ(l->MainTable->RecordCount(), c.linhas) << c.retorno;
    }
    EXPECT_EQ(nome(901), "BANCO A");
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(ListaRegistro, Generation5EmptyListOffersOnlyNewAndOnlyWithTheInsertRight) {
    const struct {
        int semInsercao;
        bool novo;
    } casos[] = {{0, true}, {1, false}};
    for (auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "sem inserção " << c.semInsercao);
        direitos(c.semInsercao, 0, 0);
        auto* l = Form::Create<TF_EntryGrid5>(nullptr);
        l->MainTable->SetSql("SELECT codigo_banco, nome FROM velmo_fin.banco WHERE codigo_banco = 999");
        l->Show();
        EXPECT_TRUE(l->MainTable->IsEmpty());
        EXPECT_EQ(l->B_Novo->isEnabled(), c.novo);
        EXPECT_EQ(l->Novo1->isEnabled(), c.novo);
        EXPECT_FALSE(l->B_Altera->isEnabled());
        EXPECT_FALSE(l->Altera1->isEnabled());
        EXPECT_FALSE(l->B_Exclui->isEnabled());
        EXPECT_FALSE(l->Exclui1->isEnabled());
        EXPECT_FALSE(l->B_Print->isEnabled());
        EXPECT_FALSE(l->Imprime1->isEnabled());
        l->Free();
    }
}
