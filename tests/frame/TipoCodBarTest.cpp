// A bank's bar-code types driven offscreen from the bank record: one default type per bank
// (drawn blue), deleting a type with its pieces, copying a type to another bank, and the pieces'
// order and column check.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "fixtures/Aba.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/Parametros.h"
#include "fixtures/TestDb.h"
#include "frame/CadastroBancoTeste.h"
#include "frame/U_Banco.h"
#include "frame/U_Banco_Detalhe.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_TipoCodBar.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

using namespace platform::ui;
using namespace velmo;

namespace tipo_codbar_teste {

// Runs statements as the superuser, committed on their own.
void comoAdministrador(const std::string& sql) {
    PGconn* a = testdb::adminConnect();
    // PQexec sends a text of several statements as one transaction and returns the last result, so
    // a function and its trigger are created together or not at all.
    PGresult* r = PQexec(a, sql.c_str());
    // Status and message are taken before PQclear frees the result. The connection is closed
    // before the assertion, because ASSERT_TRUE leaves the function when it fails.
    const auto st = PQresultStatus(r);
    const std::string m = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(a);
    ASSERT_TRUE(st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) << sql << ": " << m;
}

// Gives the tests three banks with known types and pieces, and drives the bank list and its modal
// record screen by script. The rows have fixed keys, so they are deleted before they are inserted
// as well as through limpaDados; otherwise rows left by an interrupted run would collide with the
// new ones.
class TiposCodBar : public cadastro_banco::BibliotecaCadastro {
protected:
    // The screens commit what they save: each test rewrites its banks 970 to 979.
    void SetUp() override {
        iniciaBiblioteca();
        limpa();
        // 971 owns the types, 972 receives the copy that succeeds, and 973 is the bank for which
        // the copy test makes the insert fail. 979 gets no row, although it lies in the test's
        // range, and serves as the unknown bank.
        db().exec("INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (971, 'BANCO ORIGEM'), (972, 'BANCO DESTINO'), "
                  "(973, 'BANCO FALHO')");
        // 971: type 9711 is the default, 9712 is not and has three pieces.
        db().exec("INSERT INTO velmo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES "
                  "(9711, 971, 'PADRAO', 1), (9712, 971, 'CONCESSIONARIA', 0)");
        // The order counts separately for each kind (tipo): 'Banco' and 'Moeda' are 1 and 2 of
        // kind 0, while 'Valor' starts again at 1 in kind 1.
        db().exec("INSERT INTO velmo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, "
                  "nome_campo, posicao, tamanho, tipo) VALUES "
                  "(97121, 9712, 971, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0), "
                  "(97122, 9712, 971, 2, 'Moeda', 'MOEDA', 4, 1, 0), "
                  "(97123, 9712, 971, 1, 'Valor', 'VALOR_DOCUMENTO', 38, 10, 1)");
    }
    void limpaDados() override { limpa(); }
    static void limpa() {
        // The pieces go first. They are found through the bank of their type, so once the types
        // were deleted this subselect would no longer find them.
        db().exec("DELETE FROM velmo_fin.config_boleto WHERE id_tipo_codbar IN "
                  "(SELECT id_tipo_codbar FROM velmo_fin.tipo_codbar WHERE codigo_banco BETWEEN 970 AND 979)");
        db().exec("DELETE FROM velmo_fin.tipo_codbar WHERE codigo_banco BETWEEN 970 AND 979");
        db().exec("DELETE FROM velmo_fin.banco WHERE codigo_banco BETWEEN 970 AND 979");
    }
    static long long conta(const QString& sql) { return db().scalar(sql).toLongLong(); }
    static QString texto(const QString& sql) { return db().scalar(sql).toString(); }
    // Opens bank 971 for change on its bar-code tab and drives the record screen.
    void altera(std::function<void(TF_Banco_Detalhe&)> drive, int banco = 971) {
        lista = Form::Create<TF_Banco>(nullptr);
        // The condition is added to the end of the screen's own SELECT before Show opens it, so
        // the list holds the test's banks. This needs a text that ends without a WHERE or ORDER BY
        // of its own.
        lista->MainTable->SetSql(lista->MainTable->SqlText() + "\nWHERE codigo_banco BETWEEN 970 AND 979");
        lista->Show();
        ASSERT_TRUE(lista->MainTable->Locate("CODIGO_BANCO", banco));
        // The step is registered before the button is pressed, because Press does not return until
        // the modal screen is closed. B_Sair closes it once drive is through.
        script.ExpectModal("F_Banco_Detalhe", [drive](Form& f) {
            auto& d = static_cast<TF_Banco_Detalhe&>(f);
            ASSERT_TRUE(testes::clicaAba(d.TabTiposCodBarra));
            drive(d);
            d.B_Sair->Press();
        });
        // When this returns the record screen is closed, so the tests can then check in the
        // database what it saved.
        lista->B_Altera->Press();
    }
    // The buttons of the tab work on the record the dataset stands on, so a test moves there
    // before it presses one of them.
    static void vaiPara(TF_Banco_Detalhe& d, int tipo) { ASSERT_TRUE(d.Q_TipoCodBar->Locate("ID_TIPO_CODBAR", tipo)); }
};

// Tries to make a second type the default, which saving must refuse, then saves the same record
// without the tick and adds a new type. At the end 9711 is still the one default of bank 971.
TEST_F(TiposCodBar, OnlyOneDefaultTypePerBankAndItsRowIsBlue) {
    ScopedDialogScript s(script);
    altera([&](TF_Banco_Detalhe& d) {
        ASSERT_EQ(d.DBGrid1->ViewRowCount(), 2);
        EXPECT_EQ(d.Label_Padrao->text(), "Código de Barra Padrão");
        EXPECT_FALSE(layout::SavePicture(d, "banco_tipos_codbar.png").isEmpty());
        for (int linha = 0; linha < 2; ++linha) {
            const bool padrao = d.DBGrid1->ViewValue(linha, "ID_TIPO_CODBAR").toInt() == 9711;
            // CellStyle expects the number of the record and not that of the view row, so the row
            // is translated first. The key decides which colour is due, so the test does not
            // depend on the order of the rows.
            const GridCellStyle e = d.DBGrid1->CellStyle(d.DBGrid1->RecordOfViewRow(linha), 1);
            EXPECT_EQ(e.Text.value_or(QColor()), padrao ? QColor(Qt::blue) : QColor(Qt::black)) << linha;
            // With true as the last argument the text is white for the default type and the other
            // one alike.
            EXPECT_EQ(d.DBGrid1->CellStyle(d.DBGrid1->RecordOfViewRow(linha), 1, true).Text.value_or(QColor()), QColor(Qt::white));
        }
        vaiPara(d, 9712);
        script.ExpectModal("F_TipoCodBar", [&](Form& f) {
            auto& t = static_cast<TF_TipoCodBar&>(f);
            EXPECT_EQ(t.windowTitle(), "Tipo de CodBar");
            EXPECT_EQ(t.ActiveControl(), t.DBEdit2);
            // Both kinds' groups are open: their three pieces show.
            EXPECT_EQ(t.cxGrid1->ViewRowCount(), 5);
            EXPECT_FALSE(layout::SavePicture(t, "tipo_codbar.png").isEmpty());
            t.DBCheckBox1->setChecked(true);
            // 9711 is already the default of this bank, so the tick on 9712 is refused. The form
            // stays open in edit mode, and the steps below correct and save that same record.
            script.Expect("MessageBox", "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.",
                          int(IDOK));
            t.B_Grava->Press();
            EXPECT_EQ(script.shown.back().caption, ".:: Informação ::.");
            EXPECT_EQ(script.shown.back().icon, "information");
            EXPECT_TRUE(t.isVisible());
            EXPECT_TRUE(t.MainTable->Editing());
            t.DBCheckBox1->setChecked(false);
            t.SetActiveControl(t.DBEdit2);
            t.DBEdit2->TypeText("CONVENIOS");
            t.B_Grava->Press();
        });
        d.bt_ModificaTpCodBar->Press();
        // A new type is no default, of this bank, keyed by the sequence.
        script.ExpectModal("F_TipoCodBar", [&](Form& f) {
            auto& t = static_cast<TF_TipoCodBar&>(f);
            EXPECT_FALSE(t.DBCheckBox1->Checked());
            EXPECT_EQ(t.cxGrid1->ViewRowCount(), 0);
            t.SetActiveControl(t.DBEdit2);
            t.DBEdit2->TypeText("NOVO");
            t.B_Grava->Press();
        });
        d.bt_AdicionaTpCodBar->Press();
        EXPECT_EQ(d.DBGrid1->ViewRowCount(), 3);
    });
    // The refused tick left no trace: 9712 has its new description and still 0 as its default
    // mark.
    EXPECT_EQ(texto("SELECT descricao || '/' || codigo_barra_padrao FROM velmo_fin.tipo_codbar WHERE id_tipo_codbar = 9712"),
              "CONVENIOS/0");
    // The sequence decides the key, so the test asks only for a positive one. PostgreSQL writes
    // the comparison as "true" when it is joined to text.
    EXPECT_EQ(texto("SELECT codigo_barra_padrao || '/' || (id_tipo_codbar > 0) FROM velmo_fin.tipo_codbar "
                    "WHERE codigo_banco = 971 AND descricao = 'NOVO'"),
              "0/true");
    EXPECT_EQ(conta("SELECT count(1) FROM velmo_fin.tipo_codbar WHERE codigo_banco = 971 AND codigo_barra_padrao = 1"), 1);
}

// Walks through the answers in turn: No to the pieces, Yes to the pieces but No to the type, then
// Yes to the type. The steps build on each other, since the last one needs a type that has already
// lost its pieces.
TEST_F(TiposCodBar, DeletingATypeAsksAboutItsPiecesFirstAndTheyStayDeleted) {
    ScopedDialogScript s(script);
    const QString pecas = "SELECT count(1) FROM velmo_fin.config_boleto WHERE id_tipo_codbar = 9712";
    altera([&](TF_Banco_Detalhe& d) {
        vaiPara(d, 9712);
        // No to the pieces: nothing happens.
        script.Expect("MessageBox", "Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?",
                      int(IDNO));
        d.bt_ExcluirTpCodBar->Press();
        EXPECT_EQ(conta(pecas), 3);
        // Yes to the pieces, No to the type: the type stays, without pieces.
        script.Expect("MessageBox", "Existem registros de campos", int(IDYES));
        // The pieces are deleted before this second question appears, and No does not bring them
        // back: their count falls from 3 to 0 while the list keeps both types.
        script.Expect("MessageDlg", "Deseja excluir registro?", int(mrNo));
        d.bt_ExcluirTpCodBar->Press();
        // Two dialogs were shown for this press, so the question about the pieces is the last
        // entry but one.
        EXPECT_EQ(script.shown[script.shown.size() - 2].caption, ".:: Confirmação ::.");
        EXPECT_EQ(conta(pecas), 0);
        EXPECT_EQ(d.DBGrid1->ViewRowCount(), 2);
        // Without pieces the type goes at its own question; the menu item goes through the button.
        script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
        d.Exclui2->Click();
        EXPECT_EQ(d.DBGrid1->ViewRowCount(), 1);
        // A disabled button is not reached through the menu.
        d.bt_ExcluirTpCodBar->setEnabled(false);
        // No answer is scripted for this click, so no question may appear. Type 9711, the one left
        // in the list, must still exist at the end.
        d.Exclui2->Click();
        d.bt_ExcluirTpCodBar->setEnabled(true);
    });
    EXPECT_EQ(conta("SELECT count(1) FROM velmo_fin.tipo_codbar WHERE id_tipo_codbar = 9712"), 0);
    EXPECT_EQ(conta("SELECT count(1) FROM velmo_fin.tipo_codbar WHERE id_tipo_codbar = 9711"), 1);
}

// Copies type 9712 three times from the clerk's view: to a bank that does not exist, to 972 with
// success, and to 973 where a trigger stops the copy. The first two happen in one dialog, which
// stays open after the unknown bank.
TEST_F(TiposCodBar, CopyingATypeMakesANewOneOnTheDestinationWithNewKeysOrNothing) {
    ScopedDialogScript s(script);
    // The trigger raises an error for a piece of kind 1 on bank 973 and lets other rows pass.
    // 'Valor' is the one such piece of 9712, so the copy to 972 is not affected.
    comoAdministrador("CREATE FUNCTION velmo_fin.t_copia_falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                      " IF NEW.codigo_banco = 973 AND NEW.tipo = 1 THEN RAISE EXCEPTION 'falha simulada'; END IF; RETURN NEW; END $$;"
                      "CREATE TRIGGER t_copia_falha BEFORE INSERT ON velmo_fin.config_boleto FOR EACH ROW"
                      " EXECUTE FUNCTION velmo_fin.t_copia_falha()");
    // Registers what to do in the next copy dialog; the dialog itself opens with the press of
    // b_copiaTpCodBar. drive is captured by value because it runs after this lambda has returned,
    // when a function object made for the call would be gone.
    const auto copia = [&](const std::function<void(TF_Copia_Config_Boleto&)>& drive) {
        script.ExpectModal("F_Copia_Config_Boleto", [drive](Form& f) { drive(static_cast<TF_Copia_Config_Boleto&>(f)); });
    };
    // The bank's name is looked up when the edit is left, so the focus is taken away after typing.
    // Without that the label would not yet show the bank.
    const auto destino = [](TF_Copia_Config_Boleto& c, const char* banco) {
        c.SetActiveControl(c.edtBanco);
        c.edtBanco->TypeText(banco);
        c.SetActiveControl(nullptr);
    };
    altera([&](TF_Banco_Detalhe& d) {
        vaiPara(d, 9712);
        copia([&](TF_Copia_Config_Boleto& c) {
            EXPECT_EQ(c.windowTitle(), "Copiar Configuração do Boleto de um Banco para Outro");
            EXPECT_EQ(c.edtBancoOrigem->text(), "971 - BANCO ORIGEM");
            EXPECT_EQ(c.edtTipoCodBar->text(), "9712 - CONCESSIONARIA");
            EXPECT_EQ(c.idTipoCodBarOrigem, 9712.0);
            // An unknown bank keeps the dialog open and copies nothing.
            destino(c, "979");
            EXPECT_EQ(c.lblNomeBanco->text(), "");
            script.Expect("MessageBox", "Banco Destino informado (979) não encontrado !\rInforme um Banco válido!", int(IDOK));
            c.B_OK->Press();
            EXPECT_EQ(script.shown.back().caption, ".:: Advertência ::.");
            EXPECT_TRUE(c.isVisible());
            EXPECT_EQ(c.ActiveControl(), c.edtBanco);
            destino(c, "972");
            EXPECT_EQ(c.lblNomeBanco->text(), "BANCO DESTINO");
            c.B_OK->Press();
        });
        d.b_copiaTpCodBar->Press();
        // The list is back on the copied type.
        EXPECT_EQ(d.Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR").AsInteger(), 9712);
        // A copy that fails on its last piece leaves nothing behind.
        copia([&](TF_Copia_Config_Boleto& c) {
            destino(c, "973");
            // The expected text is the start of the message; the error raised by the trigger
            // follows it and is checked separately below.
            script.Expect("MessageBox", "Problemas ao Copiar Tipo. Processo Cancelado!\r\r", int(IDOK));
            c.B_OK->Press();
            EXPECT_TRUE(script.shown.back().text.contains("falha simulada")) << script.shown.back().text.toStdString();
            c.B_Cancela->Press();
        });
        d.b_copiaTpCodBar->Press();
        // The failed copy has to end its transaction as well, or the later work of the session
        // would still run inside it.
        EXPECT_FALSE(db().inTransaction());
    });
    // The trigger belongs to the table and not to the test's banks, so limpa would leave it in
    // place for the tests that follow.
    comoAdministrador("DROP TRIGGER t_copia_falha ON velmo_fin.config_boleto; DROP FUNCTION velmo_fin.t_copia_falha()");
    EXPECT_EQ(conta("SELECT count(1) FROM velmo_fin.tipo_codbar WHERE codigo_banco = 973"), 0);
    EXPECT_EQ(conta("SELECT count(1) FROM velmo_fin.config_boleto WHERE codigo_banco = 973"), 0);
    // One new type on 972, not the default, its pieces with new keys and the destination bank.
    EXPECT_EQ(texto("SELECT count(1) || '/' || min(descricao) || '/' || coalesce(max(codigo_barra_padrao), 0) || '/' || "
                    "bool_and(id_tipo_codbar NOT IN (9711, 9712)) FROM velmo_fin.tipo_codbar WHERE codigo_banco = 972"),
              "1/CONCESSIONARIA/0/true");
    // Sorted by kind and then by order, the pieces read 1 and 2 of kind 0 followed by 1 of kind 1.
    // Position and length are taken over; the bank and the keys are not.
    EXPECT_EQ(texto("SELECT string_agg(c.ordem || ':' || c.nome_campo || ':' || c.posicao || ':' || c.tamanho || ':' || c.tipo, ' ' "
                    "ORDER BY c.tipo, c.ordem) || '/' || bool_and(c.codigo_banco = 972) || '/' || "
                    "bool_and(c.sequencial_config_boleto NOT IN (97121, 97122, 97123)) FROM velmo_fin.config_boleto c "
                    "JOIN velmo_fin.tipo_codbar t ON t.id_tipo_codbar = c.id_tipo_codbar WHERE t.codigo_banco = 972"),
              "1:CODIGO_BANCO:1:3:0 2:MOEDA:4:1:0 1:VALOR_DOCUMENTO:38:10:1/true/true");
    // The source keeps its three pieces on bank 971: the copy adds rows and does not move any.
    EXPECT_EQ(texto("SELECT count(1) || '/' || bool_and(codigo_banco = 971) FROM velmo_fin.config_boleto WHERE id_tipo_codbar = 9712"),
              "3/true");
}

TEST_F(TiposCodBar, PiecesTakeTheNextOrderOfTheirKindAndOnlyAColumnOfTheModality) {
    ScopedDialogScript s(script);
    db().exec("INSERT INTO velmo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES "
              "(9713, 971, 'VAZIO', 0)");
    // The name has to match exactly, so "carteira" in small letters is refused. A text with quotes
    // and a condition in it is taken as one name and refused like any other unknown column.
    const struct {
        const char* campo;
        bool valido;
    } casos[] = {
        {"NOSSO_NUMERO", true}, {"CARTEIRA", true}, {"NAO_EXISTE", false}, {"CARTEIRA' OR '1'='1", false}, {"carteira", false},
    };
    altera([&](TF_Banco_Detalhe& d) {
        vaiPara(d, 9713);
        script.ExpectModal("F_TipoCodBar", [&](Form& f) {
            auto& t = static_cast<TF_TipoCodBar&>(f);
            for (const auto& c : casos) {
                SCOPED_TRACE(c.campo);
                script.ExpectModal("F_Config_Boleto", [&](Form& p) {
                    auto& cb = static_cast<TF_Config_Boleto&>(p);
                    EXPECT_EQ(cb.windowTitle(), "Detalhes Pagamento Eletrônico");
                    EXPECT_EQ(cb.ActiveControl(), cb.DBEdit2);
                    // A new piece starts with kind 0, which is why the saved pieces end in ":0".
                    EXPECT_EQ(cb.DBRadioGroup1->ItemIndex(), 0);
                    cb.DBEdit2->TypeText(QString::fromUtf8(c.campo));
                    // The check runs as the focus leaves the column edit, so its message must be
                    // in the script before the next line moves the focus.
                    if (!c.valido) script.Expect("MessageDlg", "Nome de Campo Inválido!", int(mrOk));
                    cb.SetActiveControl(cb.DBEdit4);
                    if (c.valido) {
                        // The column names the piece until it has a description of its own.
                        EXPECT_EQ(cb.DBEdit3->text(), QString::fromUtf8(c.campo));
                        cb.B_Grava->Press();
                        return;
                    }
                    EXPECT_EQ(script.shown.back().icon, "error");
                    // Saving checks the name once more and shows the message a second time, with
                    // the dialog still open. Leaving then asks about the changed data, and No
                    // drops the piece.
                    script.Expect("MessageDlg", "Nome de Campo Inválido!", int(mrOk));
                    cb.B_Grava->Press();
                    EXPECT_TRUE(cb.isVisible());
                    script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
                    cb.B_Sair->Press();
                });
                t.bt_Adiciona->Press();
            }
            EXPECT_EQ(t.cxGrid1->ViewRowCount(), 3);  // the group and its two pieces
            t.B_Sair->Press();
        });
        d.bt_ModificaTpCodBar->Press();
    });
    // The first piece of the kind gets order 1 and the next one 2. The three refused names left no
    // row.
    EXPECT_EQ(texto("SELECT string_agg(ordem || ':' || nome_campo || ':' || tipo, ' ' ORDER BY ordem) FROM velmo_fin.config_boleto "
                    "WHERE id_tipo_codbar = 9713"),
              "1:NOSSO_NUMERO:0 2:CARTEIRA:0");
}

}  // namespace tipo_codbar_teste

namespace tipo_codbar_teste {

// The session lost while the column is checked: the clerk reads what became of the connection,
// not that the column is invalid, and the same column checks out once the session is back.
TEST_F(TiposCodBar, ALostConnectionDuringTheColumnCheckIsSaidAsSuch) {
    ScopedDialogScript s(script);
    db().exec("INSERT INTO velmo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES "
              "(9714, 971, 'QUEDA', 0)");
    altera([&](TF_Banco_Detalhe& d) {
        vaiPara(d, 9714);
        script.ExpectModal("F_TipoCodBar", [&](Form& f) {
            auto& t = static_cast<TF_TipoCodBar&>(f);
            script.ExpectModal("F_Config_Boleto", [&](Form& p) {
                auto& cb = static_cast<TF_Config_Boleto&>(p);
                cb.DBEdit2->TypeText(QStringLiteral("CARTEIRA"));
                // The process number is asked over the very session that is about to be ended, so
                // it has to be read while that session still works.
                const std::string pid = db().scalar("SELECT pg_backend_pid()").toString().toStdString();
                // The statement runs on the administrator's own connection. With 5000 milliseconds
                // as its limit the function waits for the process to end, so the check below meets
                // a session that is really gone.
                comoAdministrador("SELECT pg_terminate_backend(" + pid + ", 5000)");
                script.Expect("MessageDlg", "A conexão com o banco de dados foi perdida", int(mrOk));
                // Leaving the edit sends the column check over the dead session. What comes back
                // must be the message about the connection and not the one about the column.
                cb.SetActiveControl(cb.DBEdit4);
                ASSERT_FALSE(script.shown.empty());
                EXPECT_EQ(script.shown.back().icon, "error");
                EXPECT_EQ(script.shown.back().text.indexOf("Nome de Campo Inválido"), -1) << script.shown.back().text.toStdString();
                EXPECT_NE(script.shown.back().text.indexOf("A conexão foi refeita."), -1) << script.shown.back().text.toStdString();
                // No further answer is scripted, so this save has to pass the check without a
                // message, on the connection that was made again.
                cb.B_Grava->Press();
            });
            t.bt_Adiciona->Press();
            t.B_Sair->Press();
        });
        d.bt_ModificaTpCodBar->Press();
    });
    EXPECT_EQ(texto("SELECT string_agg(nome_campo, ' ') FROM velmo_fin.config_boleto WHERE id_tipo_codbar = 9714"), "CARTEIRA");
}

}  // namespace tipo_codbar_teste
