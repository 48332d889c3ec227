// Files attached to payable titles: the local name a copy gets, the working folder, the types
// that can run programs, the title screen's "Anexos" driven by the clerk (the file chooser
// answered from the script, the desktop's opener recorded), the note-attachments viewer of
// "Nota Entrada", and large files stored and read back whole.
#include <gtest/gtest.h>

#include <QFileInfo>

#include <sys/resource.h>
#include <sys/stat.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/AnexosTeste.h"
#include "fixtures/Grade.h"
#include "payables/AnexosArquivo.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using payables::TF_Titulo_Pagar;
using payables::TF_Titulo_Pagar_Detalhe;
using payables::TF_Titulo_Pagar_Detalhe_Anexos;
using platform::db::Sql;
namespace anexos = payables::anexos;

namespace {

// Returns the permission bits, including setuid, setgid and sticky, or -1 when the path cannot be
// read. As -1 equals no real mode, a missing file fails a comparison with 0700 or 0600 instead of
// passing unnoticed.
int modo(const QString& caminho) {
    struct stat st {};
    return ::stat(QFile::encodeName(caminho).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The stored name comes from whoever attached the file, so it may carry folders, of either slash
// style, or characters that do not belong in a file name. What is left must be a plain name within
// the working folder.
TEST(AnexosArquivo, TheLocalNameKeepsOnlyTheNamesLastPartWithItsExtensionOnce) {
    // Spaces and punctuation turn into one underscore each, while control characters are dropped:
    // the tab and the line feed in "linha\tcom\ncontrole.pdf" leave no trace. In the quoted name,
    // the space and the quote before "final" give two underscores, and the quote and the comma
    // after it give two more. Accented letters stay.
    const struct {
        const char* guardado;
        const char* local;
    } casos[] = {
        {"nota fiscal 12.pdf", "nota_fiscal_12.pdf"},
        {"a.pdf.pdf", "a.pdf"},
        {"x:y?.txt", "x_y_.txt"},
        {"../../x.sh", "x.sh"},
        {"C:\\Documentos\\boleto.pdf", "boleto.pdf"},
        {"linha\tcom\ncontrole.pdf", "linhacomcontrole.pdf"},
        {"relatório \"final\",v2.xlsx", "relatório__final__v2.xlsx"},
        {"a<b>c|d*e%f.doc", "a_b_c_d_e_f.doc"},
        {"sem_extensao", "sem_extensao"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado);
        // Both sides are read as UTF-8 because one of the names has an accented letter.
        EXPECT_EQ(anexos::NomeLocal(QString::fromUtf8(c.guardado)), QString::fromUtf8(c.local));
    }
}

// Either the name or the contents is enough to flag a file. SETUP.EXE is flagged with no contents
// and in capitals, programa.pdf by its first bytes despite its harmless extension. Among the files
// that begin with PK, the extension decides: planilha.xlsx passes, macro.xlsm does not.
TEST(AnexosArquivo, TypesAndContentsThatCanRunProgramsAreRecognised) {
    const struct {
        const char* nome;
        // Built from a plain literal, the array ends at the first zero byte, so "MZ\x90\x00" holds
        // three bytes. The ELF entry gives its length and splits its literal after \x7f, because
        // the E that follows is a hexadecimal digit and would be taken into the escape.
        QByteArray conteudo;
        bool executa;
    } casos[] = {
        {"nota.pdf", "%PDF-1.4", false},
        {"planilha.xlsx", "PK\x03\x04", false},
        {"atalho.desktop", "[Desktop Entry]", true},
        {"SETUP.EXE", "", true},
        {"script.sh", "echo", true},
        {"macro.docm", "PK", true},
        {"macro.xlsm", "PK", true},
        {"app.jar", "PK", true},
        {"x.vbs", "", true},
        {"x.js", "", true},
        {"x.bat", "", true},
        {"x.cmd", "", true},
        {"programa.pdf", QByteArray("\x7f" "ELF\x02\x01", 6), true},
        {"windows.pdf", "MZ\x90\x00", true},
        {"roteiro.txt", "#!/bin/sh\n", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(anexos::PodeExecutarProgramas(QString::fromLatin1(c.nome), c.conteudo), c.executa);
    }
}

// Covers both sides of the rule: a folder made by PastaTrabalho gets mode 0700, and an existing
// one that others can enter is refused.
TEST(AnexosArquivo, TheWorkingFolderIsTheUsersOwnAndRefusedWhenOthersCanEnterIt) {
    testes::AnexosNoDesktop desktop;
    const QString pasta = anexos::PastaTrabalho();
    // The returned path ends with a slash, so callers can append a file name directly.
    EXPECT_EQ(pasta, desktop.pastaTrabalho() + u'/');
    EXPECT_EQ(modo(desktop.pastaTrabalho()), 0700);
    // A folder someone else left open is not used.
    ASSERT_EQ(::chmod(QFile::encodeName(desktop.pastaTrabalho()).constData(), 0755), 0);
    // This test has no fixture to supply a dialog script, so it installs its own for the rest of
    // its scope.
    DialogScript script;
    ScopedDialogScript s(script);
    script.Expect("MessageDlg", QStringLiteral("não é uma pasta privada do usuário"), int(mrOk));
    // The folder is not quietly set back to 0700. The function gives its message and throws, so a
    // caller cannot go on to write a copy there.
    EXPECT_THROW(anexos::PastaTrabalho(), rtl::EAbort);
    EXPECT_TRUE(script.Done());
}

// Drives the title screen through nested modal windows. naAba() opens the detail on a tab, and
// dialogo() opens the attachment dialog from a button of that detail. Both take the clerk's steps
// as a function, because a modal window holds up the call that opened it until it closes.
class AnexosTituloPagar : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        payables::RegistraTituloPagar();
    }
    // The list goes before the base takes down what it works on. The check covers a test that
    // never created one.
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // The title's detail shown from the list, on its "Anexos" tab, driven by `passos`, then left.
    void naAba(long long chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& passos, TabSheet* TF_Titulo_Pagar_Detalhe::*aba =
                                                                                                  &TF_Titulo_Pagar_Detalhe::tabAnexos) {
        // A list the test has already created is kept. This lets a test set it up beforehand, as
        // the goods return test does, and lets one test call this function twice.
        if (!lista) lista = Form::Create<TF_Titulo_Pagar>(nullptr);
        auto& q = *lista->Q_TituloPagar;
        // The query is closed and opened again so that the new key takes effect; the detail then
        // opens on the one title selected by it.
        q.Close();
        q.ParamByName(QStringLiteral("CHAVE")).setValue(chave);
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(0);
        q.Open();
        // Registered before the button is pressed, since Press returns only after the detail has
        // closed. The steps run in between, which is also why capturing by reference works here.
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& tela) {
            auto& d = static_cast<TF_Titulo_Pagar_Detalhe&>(tela);
            // The tab is passed as a pointer to member because the detail does not exist yet when
            // naAba() is called.
            ASSERT_TRUE(testes::clicaAba(d.*aba));
            passos(d);
            // The steps may have closed the detail themselves; otherwise it has to be left here,
            // or Press would not return.
            if (d.isVisible()) d.B_Sair->Press();
        });
        lista->B_Altera->Press();
        // Also covers the messages scripted inside the steps: one that never came up would still
        // be waiting.
        EXPECT_TRUE(script.Done());
    }
    // The attachment dialog, shown by `botao`, driven by `passos`.
    void dialogo(SpeedButton* botao, const std::function<void(TF_Titulo_Pagar_Detalhe_Anexos&)>& passos) {
        // Unlike naAba(), this does not close the window afterwards, so the steps must end by
        // saving or leaving.
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Anexos", [&](Form& f) { passos(static_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(f)); });
        botao->Press();
    }
    // Sums up the row that matches the condition in one text, name|description|md5, so one
    // comparison covers the stored contents too. The condition must pick a single row.
    std::string anexo(const char* onde) {
        return valorSql(std::string("SELECT concat_ws('|', nome_arquivo, descricao, md5(arquivo)) FROM velmo_fin.titulo_pagar_anexos WHERE ") +
                        onde);
    }
    // Hashes on the test's side, to be compared with what the server's md5() returns.
    static std::string md5(const QByteArray& b) { return testes::AnexosNoDesktop::md5(b).toStdString(); }

    // A member, so it is still there while TearDown frees the list and the copies are removed.
    testes::AnexosNoDesktop desktop;
    // Becomes null by itself if the list is destroyed elsewhere, which keeps the checks in naAba()
    // and TearDown valid.
    QPointer<TF_Titulo_Pagar> lista;
};

TEST_F(AnexosTituloPagar, TheClerkAddsChangesAndDeletesAFileAndTheStoredBytesFollowOnlyANewPick) {
    // The two files differ in length and contents, so the hash tells which of the picks was
    // stored.
    const QByteArray primeiro("primeiro arquivo"), segundo(4096, 'z');
    const QString caminho1 = desktop.arquivo(QStringLiteral("primeiro.pdf"), primeiro);
    const QString caminho2 = desktop.arquivo(QStringLiteral("nota fiscal 12.pdf"), segundo);
    naAba(3720, [&](TF_Titulo_Pagar_Detalhe& d) {
        // The title starts with one attachment, row 3721. The later conditions with <> 3721 leave
        // it out.
        ASSERT_EQ(d.DBGrid_Anexos->ViewRowCount(), 1);
        EXPECT_EQ(d.DBGrid_Anexos->ViewText(0, QStringLiteral("NOME_ARQUIVO")), QStringLiteral("boleto AN-3720.pdf"));
        for (QWidget* b : {static_cast<QWidget*>(d.b_AdicionaAnexo), static_cast<QWidget*>(d.b_ModificaAnexo),
                           static_cast<QWidget*>(d.b_ExcluiAnexo)})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        dialogo(d.b_AdicionaAnexo, [&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
            EXPECT_EQ(a.windowTitle(), QString::fromUtf8("Título Pagar Detalhe Anexos"));
            script.Expect("MessageDlg", QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."),
                          int(mrOk));
            // Saved with both fields empty, the dialog asks for the file first. The description is
            // asked for in a later attempt, when a file has been picked, and both refusals leave
            // the dialog open.
            a.B_Grava->Press();
            ASSERT_TRUE(a.isVisible());
            // Cancelling the chooser changes nothing.
            script.Expect("OpenDialog", "", QString());
            // The null text scripted as the chooser's answer stands for Cancel.
            a.B_Anexo->Press();
            EXPECT_TRUE(a.edtArquivo->text().isEmpty());
            EXPECT_TRUE(a.arquivoAnexado.isEmpty());
            script.Expect("OpenDialog", "", caminho1);
            // F3 does the same as the button, but the key goes to the active control, so the file
            // field gets the focus first.
            a.SetActiveControl(a.edtArquivo);
            a.PressKey(Qt::Key_F3);
            EXPECT_EQ(a.edtArquivo->text(), QStringLiteral("primeiro.pdf"));
            // After a pick the focus moves on to the description, the next field to fill in.
            EXPECT_EQ(a.ActiveControl(), a.edtDescricao);
            // Picked again: the last file counts.
            script.Expect("OpenDialog", "", caminho2);
            // The second pick replaces the first in the field. The hash checked after saving shows
            // that the bytes were replaced with it.
            a.B_Anexo->Press();
            EXPECT_EQ(a.edtArquivo->text(), QStringLiteral("nota fiscal 12.pdf"));
            script.Expect("MessageDlg",
                          QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."),
                          int(mrOk));
            a.B_Grava->Press();
            ASSERT_TRUE(a.isVisible());
            a.edtDescricao->setPlainText(QStringLiteral("Nota digitalizada"));
            a.B_Grava->Press();
            EXPECT_FALSE(a.isVisible());
        });
        ASSERT_EQ(d.DBGrid_Anexos->ViewRowCount(), 2);
        // The stored hash is that of the second file, so nothing of the first pick was kept.
        EXPECT_EQ(anexo("sequencial_titulo_pagar = 3720 AND id_titulo_pagar_anexos <> 3721"),
                  "nota fiscal 12.pdf|Nota digitalizada|" + md5(segundo));
        // Only the description changes: the bytes stay.
        ASSERT_TRUE(testes::clicaLinhaMostrando(d.DBGrid_Anexos, QStringLiteral("NOME_ARQUIVO"), QStringLiteral("nota fiscal 12.pdf")));
        // Change and delete act on the query's current row, so the test makes sure that the click
        // in the grid has moved it there.
        ASSERT_EQ(d.Q_TituloPagarAnexos->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(), QStringLiteral("nota fiscal 12.pdf"));
        dialogo(d.b_ModificaAnexo, [&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
            // No file is chosen in this dialog. The name comes from the stored row, and saving
            // must not take the missing pick for empty contents.
            EXPECT_EQ(a.edtArquivo->text(), QStringLiteral("nota fiscal 12.pdf"));
            a.edtDescricao->setPlainText(QStringLiteral("Nota do fornecedor"));
            a.B_Grava->Press();
        });
        EXPECT_EQ(anexo("sequencial_titulo_pagar = 3720 AND id_titulo_pagar_anexos <> 3721"),
                  "nota fiscal 12.pdf|Nota do fornecedor|" + md5(segundo));
        // A file that cannot be read when the line is saved: nothing is stored.
        const QString some = desktop.arquivo(QStringLiteral("some.pdf"), "x");
        dialogo(d.b_AdicionaAnexo, [&](TF_Titulo_Pagar_Detalhe_Anexos& a) {
            script.Expect("OpenDialog", "", some);
            a.B_Anexo->Press();
            a.edtDescricao->setPlainText(QStringLiteral("Some antes de gravar"));
            // The file is removed between the pick and the save, which shows that its contents are
            // read when the line is saved. A file changed or moved in the meantime matters for the
            // same reason.
            QFile::remove(some);
            script.Expect("MessageDlg", QString::fromUtf8("Não foi possível ler o arquivo"), int(mrOk));
            a.B_Grava->Press();
            ASSERT_TRUE(a.isVisible());
            // The failed save leaves the edits pending, so leaving the dialog asks about them; No
            // drops the new line.
            script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
            a.B_Sair->Press();
        });
        // The two rows are the original one and the one added earlier in this test.
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = 3720"), "2");
        // Deleted after the question.
        ASSERT_TRUE(testes::clicaLinhaMostrando(d.DBGrid_Anexos, QStringLiteral("NOME_ARQUIVO"), QStringLiteral("nota fiscal 12.pdf")));
        ASSERT_EQ(d.Q_TituloPagarAnexos->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(), QStringLiteral("nota fiscal 12.pdf"));
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        d.b_ExcluiAnexo->Press();
        EXPECT_EQ(d.DBGrid_Anexos->ViewRowCount(), 1);
    });
    // Read after the detail has closed, so this is the final state: the original attachment and
    // nothing else.
    EXPECT_EQ(valorSql("SELECT string_agg(nome_arquivo, ',') FROM velmo_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = 3720"),
              "boleto AN-3720.pdf");
}

// The counterpart of the previous test: without the right to change, the three buttons are off
// while the button in the grid's cell still opens the file.
TEST_F(AnexosTituloPagar, WithoutTheRightToChangeTheFilesAreOnlyOpened) {
    // Comes before naAba(), so the rights are already in force when the screens are created and
    // set their buttons.
    db().exec("CALL velmo.pkg_velmo__set_direitos(0, 1, 0)");
    naAba(3720, [&](TF_Titulo_Pagar_Detalhe& d) {
        for (QWidget* b : {static_cast<QWidget*>(d.b_AdicionaAnexo), static_cast<QWidget*>(d.b_ModificaAnexo),
                           static_cast<QWidget*>(d.b_ExcluiAnexo)})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        ASSERT_TRUE(d.DBGrid_Anexos->ClickCellButton(0, QStringLiteral("NOME_ARQUIVO")));
        EXPECT_EQ(desktop.abertos.size(), 1u);
    });
}

// In a goods return's title screen a deleted file is gone at once too: a delete left in the list's
// cache would come back when the list is read again.
TEST_F(AnexosTituloPagar, InReturnsModeADeleteIsWrittenAtOnce) {
    // The list is created here because the flag must be set before the detail opens; naAba() then
    // finds the list and keeps it.
    lista = Form::Create<TF_Titulo_Pagar>(nullptr);
    lista->utiliza_devolucao = 1;
    naAba(3720, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_EQ(d.DBGrid_Anexos->ViewRowCount(), 1);
        testes::clicaLinha(d.DBGrid_Anexos, 0);
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        d.b_ExcluiAnexo->Press();
        EXPECT_EQ(d.DBGrid_Anexos->ViewRowCount(), 0);
        // With no row left there is nothing to change, so the button goes off together with the
        // deleted line.
        EXPECT_FALSE(d.b_ModificaAnexo->isEnabled());
    });
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = 3720"), "0");
}

TEST_F(AnexosTituloPagar, OpeningWritesAPrivateCopyOfItsOwnAndAsksBeforeATypeThatCanRunPrograms) {
    // The length is given because the bytes are binary, and the literal is split so that \x7f does
    // not take in the E after it. With 64 zero bytes appended the value cannot go into the SQL as
    // text, hence the hex form below.
    const QByteArray elf = QByteArray("\x7f" "ELF\x02\x01\x01", 7) + QByteArray(64, '\0');
    adminSql("INSERT INTO velmo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) "
             "VALUES (3730, 3720, 'Primeiro a', '../../a.pdf', 'conteudo 1'), (3731, 3720, 'Segundo a', 'a.pdf', 'conteudo 2'), "
             "(3732, 3720, 'Atalho', 'abrir.desktop', '[Desktop Entry]'), (3737, 3720, 'Sem conteúdo', 'vazio.pdf', NULL), "
             "(3733, 3720, 'Disfarçado', 'fatura.pdf', decode('" +
             elf.toHex().toStdString() + "', 'hex'))");
    QStringList copias;
    naAba(3720, [&](TF_Titulo_Pagar_Detalhe& d) {
        auto& g = *d.DBGrid_Anexos;
        // Finds the row by its stored name and presses the button in its cell. A name that is not
        // listed records a failure and returns false, so the caller's ASSERT_TRUE stops before it
        // looks at an older opened file.
        const auto abre = [&](const char* nome) {
            for (int i = 0; i < g.ViewRowCount(); ++i)
                if (g.ViewText(i, QStringLiteral("NOME_ARQUIVO")) == QString::fromLatin1(nome)) return g.ClickCellButton(i, QStringLiteral("NOME_ARQUIVO"));
            ADD_FAILURE() << "sem a linha " << nome;
            return false;
        };
        ASSERT_TRUE(abre("boleto AN-3720.pdf"));
        ASSERT_EQ(desktop.abertos.size(), 1u);
        EXPECT_TRUE(desktop.abertos.back().startsWith(QStringLiteral("xdg-open ")));
        // Kept so that the second opening of the same attachment can be compared with it.
        const QString primeiro = desktop.ultimoAberto();
        EXPECT_EQ(QFileInfo(primeiro).path(), desktop.pastaTrabalho());
        // A copy's name starts with the attachment's id and ends with its local name, in which the
        // space has become an underscore. The part between them has to vary, since opening the
        // same attachment twice must give two paths.
        EXPECT_TRUE(QFileInfo(primeiro).fileName().startsWith(QStringLiteral("3721-")));
        EXPECT_TRUE(QFileInfo(primeiro).fileName().endsWith(QStringLiteral("-boleto_AN-3720.pdf")));
        EXPECT_EQ(testes::AnexosNoDesktop::conteudo(primeiro), Sql("SELECT arquivo FROM velmo_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = 3721").Value().toByteArray());
        EXPECT_EQ(modo(desktop.pastaTrabalho()), 0700);
        // Opened again: a second copy, the first left as it was.
        ASSERT_TRUE(abre("boleto AN-3720.pdf"));
        EXPECT_NE(desktop.ultimoAberto(), primeiro);
        // Two attachments named a.pdf: two copies.
        ASSERT_TRUE(abre("../../a.pdf"));
        const QString a1 = desktop.ultimoAberto();
        ASSERT_TRUE(abre("a.pdf"));
        const QString a2 = desktop.ultimoAberto();
        // Both attachments come down to the local name a.pdf. Without something to tell them
        // apart, the second copy would replace the first while it may still be open.
        EXPECT_NE(a1, a2);
        EXPECT_TRUE(a1.endsWith(QStringLiteral("-a.pdf")));
        // The stored name ../../a.pdf must not lead the copy out of the working folder.
        EXPECT_EQ(QFileInfo(a1).path(), desktop.pastaTrabalho());
        EXPECT_EQ(testes::AnexosNoDesktop::conteudo(a1), QByteArray("conteudo 1"));
        EXPECT_EQ(testes::AnexosNoDesktop::conteudo(a2), QByteArray("conteudo 2"));
        // Nothing stored: an empty copy, opened all the same.
        ASSERT_TRUE(abre("vazio.pdf"));
        EXPECT_TRUE(desktop.ultimoAberto().endsWith(QStringLiteral("-vazio.pdf")));
        // The contents column is NULL in this row, which counts as an empty file and not as an
        // error.
        EXPECT_EQ(QFileInfo(desktop.ultimoAberto()).size(), 0);
        // A shortcut and a program named as a PDF: asked first, No opens nothing.
        for (const char* nome : {"abrir.desktop", "fatura.pdf"}) {
            SCOPED_TRACE(nome);
            const size_t antes = desktop.abertos.size();
            // The files are counted as well as the openings: after No, not even a copy may have
            // been written.
            const size_t arquivos = QDir(desktop.pastaTrabalho()).entryList(QDir::Files).size();
            // Just the end of the question is given here, while the expectation for Yes further
            // down gives its beginning, with the file's name. Either part is enough to match the
            // message.
            script.Expect("MessageDlg", QString::fromUtf8(" é de um tipo que pode executar programas. Deseja abri-lo mesmo assim?"), int(mrNo));
            ASSERT_TRUE(abre(nome));
            EXPECT_EQ(desktop.abertos.size(), antes);
            EXPECT_EQ(size_t(QDir(desktop.pastaTrabalho()).entryList(QDir::Files).size()), arquivos);
        }
        // Yes opens it, still never executable.
        script.Expect("MessageDlg", QString::fromUtf8("O arquivo fatura.pdf é de um tipo que pode executar programas."), int(mrYes));
        ASSERT_TRUE(abre("fatura.pdf"));
        // After Yes the copy holds the stored bytes in full; asking does not alter the file.
        EXPECT_EQ(testes::AnexosNoDesktop::conteudo(desktop.ultimoAberto()), elf);
        for (const QString& f : QDir(desktop.pastaTrabalho()).entryList(QDir::Files)) {
            SCOPED_TRACE(f.toStdString());
            // Collected while the screen is open, so the same paths can be looked up after it has
            // closed.
            copias << desktop.pastaTrabalho() + u'/' + f;
            // Mode 0600 gives access to the owner alone and carries no execute bit, even for the
            // ELF file that was opened after Yes.
            EXPECT_EQ(modo(copias.back()), 0600);
        }
        // Six copies: the boleto twice, then ../../a.pdf, a.pdf, vazio.pdf and fatura.pdf. The
        // shortcut was declined, so it adds none.
        EXPECT_EQ(copias.size(), 6);
    });
    // The copies go when the screen closes.
    for (const QString& f : copias) EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
}

// Title 3722 is tied to note 3720 through settlement 3720, and title 3724 through one of the
// note's instalments. Neither is the title on screen, so their files can appear only if the viewer
// follows both paths.
TEST_F(AnexosTituloPagar, TheNoteViewerListsTheNotesTheTitlesAndTheSettlementsFilesOrWarnsWhenThereAreNone) {
    // A title of another supplier paid through a cattle settlement that includes note 3720.
    adminSql("INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, "
             "numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, "
             "codigo_indice, multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento, situacao_aprovacao, "
             "usuario_criacao, pedido_cheque) VALUES (3722, 1, 1, 25501, 'AC-3722', '.', 'M', 26801, current_date, current_date + 10, "
             "current_date + 10, 300, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 0);"
             "INSERT INTO velmo_pec.acerto (id_acerto) VALUES (3720);"
             "INSERT INTO velmo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (3720, 3720);"
             "INSERT INTO velmo_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_titulo_pagar) VALUES (3720, 3720, 3722);"
             "INSERT INTO velmo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) "
             "VALUES (3734, 3722, 'Acerto do gado', 'acerto.pdf', 'acerto');"
             // And a title of no note that one of the note's instalments names.
             "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, "
             "numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, "
             "codigo_indice, multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento, situacao_aprovacao, "
             "usuario_criacao, pedido_cheque) VALUES (3724, 1, 1, 25501, 'VN-3724', '.', 'M', 26801, current_date, current_date + 10, "
             "current_date + 10, 200, 1, 0, 0, 0, 0, 0, 'P', '00', 'N', 'VELMO_LOGIN', 0);"
             "INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, sequencial_nota_entrada, valor, valor_pago) "
             "VALUES (3724, 3724, 3720, 200, 200);"
             "INSERT INTO velmo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) "
             "VALUES (3736, 3724, 'Parcela', 'parcela.pdf', 'parcela')");
    naAba(
        3720,
        [&](TF_Titulo_Pagar_Detalhe& d) {
            ASSERT_TRUE(d.b_AnexosNota->isEnabled());
            // Registered inside the detail's own steps, as the viewer is a second modal window
            // opened on top of it.
            script.ExpectModal("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", [&](Form& f) {
                auto& v = static_cast<payables::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada&>(f);
                auto& g = *v.cxGridAnexos;
                QStringList linhas;
                for (int i = 0; i < g.ViewRowCount(); ++i)
                    linhas << g.ViewText(i, QStringLiteral("ORIGEM")) + u'|' + g.ViewText(i, QStringLiteral("DESCRICAO")) + u'|' +
                                  g.ViewText(i, QStringLiteral("NOME_ARQUIVO"));
                // The order is part of the expectation: the note's own file first, then the files
                // of the titles, each labelled with its title's number.
                EXPECT_EQ(linhas, (QStringList{QStringLiteral("Nota Entrada|Nota fiscal digitalizada|nota fiscal 3720.pdf"),
                                               QString::fromUtf8("Título - AN-3720|Boleto do fornecedor|boleto AN-3720.pdf"),
                                               QString::fromUtf8("Título - AC-3722|Acerto do gado|acerto.pdf"),
                                               QString::fromUtf8("Título - VN-3724|Parcela|parcela.pdf")}));
                // Each opens from its own table.
                ASSERT_TRUE(g.ClickCellButton(0, QStringLiteral("NOME_ARQUIVO")));
                EXPECT_TRUE(desktop.ultimoAberto().endsWith(QStringLiteral("-nota_fiscal_3720.pdf")));
                ASSERT_TRUE(g.ClickCellButton(2, QStringLiteral("NOME_ARQUIVO")));
                // Row 2 is a title's file while row 0 is the note's. The contents show that the
                // viewer looked the id up in the right table.
                EXPECT_EQ(testes::AnexosNoDesktop::conteudo(desktop.ultimoAberto()), QByteArray("acerto"));
                v.B_Sair->Press();
            });
            d.b_AnexosNota->Press();
        },
        &TF_Titulo_Pagar_Detalhe::TabSheet6);
    // The two openings from the viewer's rows 0 and 2, and no others.
    EXPECT_EQ(desktop.abertos.size(), 2u);
    // Empties both tables, because a file left in either of them would still give the viewer
    // something to list.
    adminSql("DELETE FROM velmo_mat.nota_entrada_anexos; DELETE FROM velmo_fin.titulo_pagar_anexos");
    naAba(
        3720,
        [&](TF_Titulo_Pagar_Detalhe& d) {
            // No viewer is scripted this time: the warning comes in its place.
            script.Expect("MessageDlg", QString::fromUtf8("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), int(mrOk));
            d.b_AnexosNota->Press();
        },
        &TF_Titulo_Pagar_Detalhe::TabSheet6);
}

// Goes through the functions that store and copy contents, without the screens, and compares the
// data at both ends: the server's hash after writing and the copy's bytes after reading.
TEST_F(AnexosTituloPagar, LargeFilesAreStoredAndReadBackWholeOnTheMainConnection) {
    // 0.4 MB, 12.6 MB and 50 MB of varied bytes (every byte value, not a run the server compresses away).
    for (const double mb : {0.4, 12.6, 50.0}) {
        SCOPED_TRACE(mb);
        // The size is cut down to whole bytes: 0.4 MB gives 419430.
        QByteArray bytes(qsizetype(mb * 1024 * 1024), '\0');
        // As 131 is odd, each block of 256 bytes holds all 256 values, and the shifted term
        // changes the sequence from one kilobyte to the next. Bytes 0, 1 and 2 are 0, 131 and 6,
        // while byte 1024 is 1 instead of 0 again.
        for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 131 + (i >> 10)) & 0xff);
        const QString caminho = desktop.arquivo(QStringLiteral("grande.bin"), bytes);
        adminSql("INSERT INTO velmo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo) "
                 "VALUES (3735, 3720, 'Grande', 'grande.bin')");
        // The row already exists without contents, and GravaConteudo fills it in by its id;
        // reading the file and writing it happen within one transaction.
        platform::db::EmTransacao(db(), [&] { anexos::GravaConteudo(anexos::Origem::Titulo, 3735, anexos::LeArquivo(caminho)); });
        EXPECT_EQ(valorSql("SELECT md5(arquivo) FROM velmo_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = 3735"), md5(bytes));
        anexos::Aberturas aberturas;
        aberturas.Abre(anexos::Origem::Titulo, 3735);
        ASSERT_EQ(aberturas.Arquivos().size(), 1);
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both arrays on a failure, up
        // to 50 MB each.
        EXPECT_TRUE(testes::AnexosNoDesktop::conteudo(aberturas.Arquivos().front()) == bytes);
        struct rusage uso {};
        ::getrusage(RUSAGE_SELF, &uso);
        // Recorded for information and not checked. The figure is the peak of the whole process
        // and does not go down, so it speaks for a given size only because the sizes grow from
        // round to round. The names end in 4, 126 and 500.
        RecordProperty("pico_memoria_kb_" + std::to_string(int(mb * 10)), std::to_string(uso.ru_maxrss));
        // The next round inserts the same id, so the row has to go first.
        adminSql("DELETE FROM velmo_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = 3735");
    }
}

}  // namespace
