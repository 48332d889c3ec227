// "Anexos" of a purchase note as a clerk works it: the demo's note 3720 lists its own file and its
// payable's; the note's own lines added, changed and deleted through the attachment dialog (the
// chooser answered from the script), the title's line only viewed; a click on a file name opens a
// private copy through the desktop's opener (recorded).
#include <gtest/gtest.h>

#include <QFileInfo>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/AnexosTeste.h"
#include "fixtures/Grade.h"
#include "platform/db/Sql.h"
#include "purchase/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

using namespace platform::ui;
using purchase::TF_Nota_Entrada_Detalhe_Anexos_Novo;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

// The SQL texts in this fixture and its tests spell 3720 out, so changing this constant alone
// would open one note and check another.
constexpr long long kNotaAnexos = 3720;

class AnexosNotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    // The clone is started before the registration, and each test changes rows of note 3720 that
    // the others expect in their demo state.
    void SetUp() override {
        iniciaClone("t_anexos_nota_");
        // As the library's start-up does.
        purchase::RegistraNotaEntradaDetalhe();
    }
    // Note 3720 opened for change on "Anexos", chosen by the clerk.
    void anexos(const std::function<void(D&)>& passos) {
        // A failed ASSERT leaves only the lambda it stands in: if the tab can't be clicked,
        // `passos` is skipped, but the test goes on with whatever follows its call to `anexos`.
        detalhe(kNotaAnexos, [&](D& d) {
            ASSERT_TRUE(testes::clicaAba(d.tabAnexos));
            passos(d);
        });
    }
    // The expectation is queued before the press because the dialog opens, is driven by `passos`
    // and closes within Press(). The cast is unchecked and relies on the form name given to
    // ExpectModal.
    void dialogo(SpeedButton* botao, const std::function<void(TF_Nota_Entrada_Detalhe_Anexos_Novo&)>& passos) {
        script.ExpectModal("F_Nota_Entrada_Detalhe_Anexos_Novo", [&](Form& f) { passos(static_cast<TF_Nota_Entrada_Detalhe_Anexos_Novo&>(f)); });
        botao->Press();
    }
    // Reads the texts the grid shows, row by row in view order, so a wrong order fails the
    // comparison as much as a wrong text.
    static QStringList linhas(platform::ui::Grid& g) {
        QStringList l;
        for (int i = 0; i < g.ViewRowCount(); ++i)
            l << g.ViewText(i, QStringLiteral("ORIGEM")) + u'|' + g.ViewText(i, QStringLiteral("DESCRICAO")) + u'|' +
                     g.ViewText(i, QStringLiteral("NOME_ARQUIVO"));
        return l;
    }
    // One text for the note's own rows, in id order, as "name|description|md5" with a space
    // between rows. The hash lets a test compare contents without fetching them. COALESCE turns
    // the NULL that string_agg gives for no rows into an empty text.
    std::string proprios() {
        return valorSql("SELECT COALESCE(string_agg(concat_ws('|', nome_arquivo, descricao, md5(arquivo)), ' ' ORDER BY id_nota_entrada_anexos), '') "
                        "FROM velmo_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = 3720");
    }
    // Must give the same hexadecimal form as the database's md5(arquivo), since the two are
    // compared as text.
    static std::string md5(const QByteArray& b) { return testes::AnexosNoDesktop::md5(b).toStdString(); }

    // Google Test builds a new fixture object for each test, so the record of opened files does
    // not carry over from one test to the next.
    testes::AnexosNoDesktop desktop;
};

TEST_F(AnexosNotaEntrada, TheNotesOwnFileCanBeChangedAndItsPayablesOnlyViewed) {
    // Taken before any change. The last check cuts this text after its last '|', which leaves the
    // hash of the original file to compare with the one stored afterwards.
    const std::string demo = proprios();
    // Declared outside the lambda because the path is needed again after the screen has closed.
    QString copia;
    anexos([&](D& d) {
        auto& g = *d.view_Anexos;
        EXPECT_EQ(linhas(g), (QStringList{QStringLiteral("Nota Entrada|Nota fiscal digitalizada|nota fiscal 3720.pdf"),
                                          QString::fromUtf8("Título - AN-3720|Boleto do fornecedor|boleto AN-3720.pdf")}));
        EXPECT_EQ(d.B_AdicionaAnexos->text(), QStringLiteral("Adiciona Anexo"));
        // Row 0 is the note's own line and row 1 the title's, as just checked; the two buttons
        // follow the selected row's origin.
        testes::clicaLinha(&g, 0);
        EXPECT_TRUE(d.B_ModificaAnexos->isEnabled());
        EXPECT_TRUE(d.B_ExcluiAnexos->isEnabled());
        testes::clicaLinha(&g, 1);
        EXPECT_FALSE(d.B_ModificaAnexos->isEnabled());
        EXPECT_FALSE(d.B_ExcluiAnexos->isEnabled());
        // The title's file opens from its own table.
        ASSERT_TRUE(g.ClickCellButton(1, QStringLiteral("NOME_ARQUIVO")));
        ASSERT_EQ(desktop.abertos.size(), 1u);
        copia = desktop.ultimoAberto();
        // The copy's name starts with the attachment's id: 3721 is the key of the title's row read
        // in the next check.
        EXPECT_TRUE(QFileInfo(copia).fileName().startsWith(QStringLiteral("3721-")));
        EXPECT_EQ(testes::AnexosNoDesktop::conteudo(desktop.ultimoAberto()),
                  platform::db::Sql("SELECT arquivo FROM velmo_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = 3721").Value().toByteArray());
        // Its double click opens nothing; the note's own line's opens the dialog.
        testes::duploCliqueLinha(&g, 1);
        // Queued only after the double click on the title's line, so a dialog opened by that click
        // would have found no expectation waiting.
        script.ExpectModal("F_Nota_Entrada_Detalhe_Anexos_Novo", [&](Form& f) {
            auto& a = static_cast<TF_Nota_Entrada_Detalhe_Anexos_Novo&>(f);
            EXPECT_EQ(a.windowTitle(), QStringLiteral("Detalhes Anexos"));
            EXPECT_EQ(a.edtArquivo->text(), QStringLiteral("nota fiscal 3720.pdf"));
            a.edtDescricao->setPlainText(QStringLiteral("Nota fiscal conferida"));
            a.B_Grava->Press();
            EXPECT_FALSE(a.isVisible());
        });
        testes::duploCliqueLinha(&g, 0);
        // Shows that the dialog did open; without it the checks inside the handler could be
        // skipped unnoticed.
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(g.ViewText(0, QStringLiteral("DESCRICAO")), QStringLiteral("Nota fiscal conferida"));
    });
    // The copy went when the screen closed.
    EXPECT_FALSE(copia.isEmpty());
    // An empty path would pass this check too, hence the one before it.
    EXPECT_FALSE(QFile::exists(copia));
    // Only the description changed: the same bytes.
    EXPECT_EQ(proprios(), "nota fiscal 3720.pdf|Nota fiscal conferida|" + demo.substr(demo.rfind('|') + 1));
}

TEST_F(AnexosNotaEntrada, ALineNeedsAFileAndADescriptionAndStoresTheLastFilePicked) {
    // The contents of the two files differ, so the bytes read back tell which pick was stored.
    const QByteArray bytes(2048, 'q');
    const QString primeiro = desktop.arquivo(QStringLiteral("rascunho.txt"), "rascunho");
    const QString ultimo = desktop.arquivo(QStringLiteral("x:y?.txt"), bytes);
    anexos([&](D& d) {
        dialogo(d.B_AdicionaAnexos, [&](TF_Nota_Entrada_Detalhe_Anexos_Novo& a) {
            // File and description are both missing here, and the file is the one asked for first.
            script.Expect("MessageDlg", QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."),
                          int(mrOk));
            a.B_Grava->Press();
            ASSERT_TRUE(a.isVisible());
            // A null name answers the chooser as a cancel, which must leave the edit empty. F3 on
            // the file edit opens the same chooser as the button.
            script.Expect("OpenDialog", "", QString());
            a.SetActiveControl(a.edtArquivo);
            a.PressKey(Qt::Key_F3);
            EXPECT_TRUE(a.edtArquivo->text().isEmpty());
            script.Expect("OpenDialog", "", primeiro);
            a.B_Anexo->Press();
            // A second pick before storing replaces the first.
            script.Expect("OpenDialog", "", ultimo);
            a.B_Anexo->Press();
            EXPECT_EQ(a.edtArquivo->text(), QStringLiteral("x:y?.txt"));
            script.Expect("MessageDlg",
                          QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."),
                          int(mrOk));
            a.B_Grava->Press();
            ASSERT_TRUE(a.isVisible());
            a.edtDescricao->setPlainText(QStringLiteral("Planilha do frete"));
            a.B_Grava->Press();
            EXPECT_FALSE(a.isVisible());
        });
        auto& g = *d.view_Anexos;
        ASSERT_EQ(g.ViewRowCount(), 3);
        ASSERT_TRUE(d.Q_NotaEntradaAnexos->Locate(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("x:y?.txt")));
        EXPECT_EQ(d.Q_NotaEntradaAnexos->FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("Nota Entrada"));
        // RecNo counts from 1 and grid rows from 0, so record 3 is row 2. This holds while the
        // grid shows the records in the dataset's order.
        const int linha = d.Q_NotaEntradaAnexos->RecNo() - 1;
        ASSERT_TRUE(g.ClickCellButton(linha, QStringLiteral("NOME_ARQUIVO")));
        // The stored name keeps ':' and '?', while the copy on disk has '_' in place of each; the
        // hyphen ends the id prefix.
        EXPECT_TRUE(desktop.ultimoAberto().endsWith(QStringLiteral("-x_y_.txt")));
        EXPECT_EQ(testes::AnexosNoDesktop::conteudo(desktop.ultimoAberto()), bytes);
        // Deleted after the question; the title's line stays.
        testes::clicaLinha(&g, linha);
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        d.B_ExcluiAnexos->Press();
        EXPECT_EQ(g.ViewRowCount(), 2);
    });
    EXPECT_EQ(valorSql("SELECT string_agg(nome_arquivo, ',') FROM velmo_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = 3720"),
              "nota fiscal 3720.pdf");
    // The payable's attachment lives in another table, so the delete must leave its count at 1.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = 3720"), "1");
}

// What the clerk typed in the header is saved before the attachment dialog opens.
TEST_F(AnexosNotaEntrada, TheHeaderBeingChangedIsSavedBeforeTheDialogOpens) {
    anexos([&](D& d) {
        d.DBMemo_Observacao->setPlainText(QStringLiteral("Conferida com o anexo"));
        dialogo(d.B_AdicionaAnexos, [&](TF_Nota_Entrada_Detalhe_Anexos_Novo& a) {
            // Read from the database while the dialog is still open, so a save made only on its
            // closing would fail here.
            EXPECT_EQ(valorSql("SELECT observacoes FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 3720"), "Conferida com o anexo");
            // Leaving asks even though nothing was typed in the new line; answering No drops it,
            // and the count at the end stays at 1.
            script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
            a.B_Sair->Press();
        });
        // The header was stored for the dialog, yet the clerk finds it open for change afterwards.
        EXPECT_TRUE(d.MainTable->Editing());
    });
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = 3720"), "1");
}

// "&Novo" stores the line with its file and opens the next one, which starts without a file.
TEST_F(AnexosNotaEntrada, NewStoresTheLineAndTheNextOneStoresItsOwnFile) {
    const QByteArray um("conteudo do primeiro"), dois("conteudo do segundo");
    const QString primeiro = desktop.arquivo(QStringLiteral("um.pdf"), um);
    const QString segundo = desktop.arquivo(QStringLiteral("dois.pdf"), dois);
    anexos([&](D& d) {
        // One expectation serves both lines, because "&Novo" keeps the same dialog open.
        dialogo(d.B_AdicionaAnexos, [&](TF_Nota_Entrada_Detalhe_Anexos_Novo& a) {
            script.Expect("OpenDialog", "", primeiro);
            a.B_Anexo->Press();
            a.edtDescricao->setPlainText(QStringLiteral("Primeiro"));
            a.B_Novo->Press();
            ASSERT_TRUE(a.isVisible());
            EXPECT_TRUE(a.edtArquivo->text().isEmpty());
            // The name shown and the file held are checked apart: a file left over here could be
            // stored with the second line under an empty name.
            EXPECT_TRUE(a.arquivoAnexado.isEmpty());
            EXPECT_EQ(a.ActiveControl(), a.edtArquivo);
            script.Expect("OpenDialog", "", segundo);
            a.B_Anexo->Press();
            a.edtDescricao->setPlainText(QStringLiteral("Segundo"));
            a.B_Grava->Press();
        });
        // The demo's two lines plus the two new ones.
        EXPECT_EQ(d.view_Anexos->ViewRowCount(), 4);
    });
    // The demo's own row, id 3720, is left out, and the id order puts the line stored first in
    // front.
    EXPECT_EQ(valorSql("SELECT string_agg(concat_ws('|', nome_arquivo, descricao, md5(arquivo)), ' ' ORDER BY id_nota_entrada_anexos) "
                       "FROM velmo_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = 3720 AND id_nota_entrada_anexos <> 3720"),
              "um.pdf|Primeiro|" + md5(um) + " dois.pdf|Segundo|" + md5(dois));
}

}  // namespace
