// The document-server panel's own reports, made by the same unit as the in-process panel's: the
// delivery receipts of its NF-e tab (blocked notes, 13 item lines a page, the stub list), the
// freight letters of its CT-e tab (skipped CT-e, first prints recorded, reprints of no value for
// a user not listed) and its checks of returned items and of money received on a CT-e.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPrinter>
#include <QTemporaryDir>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"
#include "edoc/U_eDoc_Nativo_Comprovante.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using edoc::F_eDoc;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;

namespace {

// Company that owns the rows inserted here and that the panel is created for; the statements bind
// it as :e.
constexpr int kEmpresa = 2;

// Puts each text of a page on its own line, so a search that begins with "\n" matches a whole line
// start: "\n1 20301 PICANHA" is not found inside "11 20301 PICANHA". The page index counts from 0,
// and the first text of a page has no newline before it.
QString textoRel(const platform::print::Relatorio& r, int pagina) { return r.TextosDaPagina(pagina).join(u'\n'); }

// A left click at a point of a widget, as the mouse gives it.
void clica(QWidget* w, QPoint em = QPoint(2, 2)) {
    // sendEvent delivers the event at once, so whatever the click sets off has run when the helper
    // returns. The mouse pointer itself does not move: only the event carries the point.
    QMouseEvent press(QEvent::MouseButtonPress, em, w->mapToGlobal(em), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // On release the button that caused the event is still the left one, but the set of buttons
    // held is already empty, as Qt reports it.
    QMouseEvent release(QEvent::MouseButtonRelease, em, w->mapToGlobal(em), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

}  // namespace

// Notes 203001 (27 items, typing, category without fiscal validity) and 203002 (1 item, typing,
// ordinary category) of company 2; CT-e 203011 authorised with a letter, 203012 typing with a
// letter, 203013 authorised with the own fleet's letter.
class RelatoriosServidor : public billingtest::BibliotecaClonada {
protected:
    // The base goes first because the rest works on db(). The tests create the panel later,
    // through painel(), so it finds the server port, the exception handler and the rows already in
    // place.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        edoc::RegistraImpressaoComprovantes();
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        // The port is known only once the fake server exists, so the parameters are written after
        // its construction.
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = :e", {{"p", servidor->porta()}, {"e", kEmpresa}});
        // The previous handler is kept for TearDown, because the new one captures this test object
        // and must not outlive it. Exceptions that reach the application end up in erros, which
        // most tests expect to be empty at the end.
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
        db().exec("INSERT INTO velmo_ven.entidade (id_entidade, nome, cpf_cnpj, endereco, cidade, uf) VALUES "
                  "(203001, 'ACOUGUE DO SERVIDOR', '11.222.333/0001-44', 'RUA A', 'LONDRINA', 'PR'), "
                  "(203002, 'TRANSPORTES TERCEIROS', '22.333.444/0001-55', 'RUA B', 'MARINGA', 'PR')");
        db().exec("INSERT INTO velmo_fin.cliente (codigo_cliente, uf, cgc, tipo_pessoa, razao_social, id_entidade, endereco, numero, cep) "
                  "VALUES (203001, 'PR', '11.222.333/0001-44', 'J', 'ACOUGUE DO SERVIDOR LTDA', 203001, 'RUA A', '10', '86000-000')");
        // The product code 20301 is also the number of the first note. In the receipts "20301
        // PICANHA" is the product, while "No. 20301" on the stub list is the note.
        db().exec("INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida) VALUES (203001, 20301, 'PICANHA', 'KG')");
        db().exec("INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal) "
                  "VALUES (203001, 'SEM VALIDADE', 1), (203002, 'VENDA', 0)");
        // The orders differ in their category: 203001 takes the one without fiscal validity,
        // 203002 the ordinary one. Both notes are in state 'D', so it is this link that separates
        // them in the receipt test.
        db().exec("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido) "
                  "VALUES (203001, 20301, :e, 203001, 203001), (203002, 20302, :e, 203001, 203002)",
                  {{"e", kEmpresa}});
        db().exec("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, "
                  "nome_dest, data_emissao, origem) VALUES "
                  "(203001, :e, 'D', 1, 20301, 'NFe', '1', 'ACOUGUE', TIMESTAMP '2026-12-18 08:00:00', 'A'), "
                  "(203002, :e, 'D', 1, 20302, 'NFe', '1', 'ACOUGUE', TIMESTAMP '2026-12-18 10:00:00', 'A')",
                  {{"e", kEmpresa}});
        // Each g serves as exit note, fiscal note and order at once, so note 203001 leads to order
        // 203001 and note 203002 to order 203002. A new note needs a row in all three tables to
        // keep that chain.
        db().exec("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, codigo_cliente, sequencial_pedido, "
                  "valor_total) SELECT g, :e, g, 203001, g, 100 FROM generate_series(203001, 203002) g",
                  {{"e", kEmpresa}});
        // Quantity and weight differ on purpose in the 27 lines: 27 x 10 kg x 2.50 gives 675.00,
        // while quantity 1 would give 67.50, so the total shows which of the two is priced. The
        // single line of the other note has an id outside the range 20300001 to 20300027.
        db().exec("INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, "
                  "valor_unitario) SELECT 20300000 + g, 203001, 203001, 1, 10, 2.5 FROM generate_series(1, 27) g "
                  "UNION ALL SELECT 20310001, 203002, 203001, 1, 1, 1");
    }
    // The interface goes first, and the form is freed only if the global still holds one after
    // that. The base is torn down last, once the panel and the replaced handler are gone.
    void TearDown() override {
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        BibliotecaClonada::TearDown();
    }
    // The form comes from the global F_eDoc, while referencia holds the interface for the rest of
    // the test. On a second call in one test the new interface is created before the assignment
    // destroys the old one.
    TF_eDoc& painel() {
        referencia = edoc::CreateEDocInterface(kEmpresa);
        EXPECT_TRUE(F_eDoc.Assigned());
        return *F_eDoc;
    }
    // The printer of this machine is a PDF file.
    void imprimeEmArquivo(TF_eDoc& t) {
        // The printer belongs to the panel's reports, so a new panel has to be redirected again
        // before its first print. The file name is the same each time: its existence tells that
        // something was printed, not how often.
        QPrinter& impressora = t.relatorios().impressora;
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pasta.filePath(QStringLiteral("impressora.pdf")));
    }
    // The panel on one note, `acao` run while it shows.
    void naNota(long long nota, const std::function<void(TF_eDoc&)>& acao) {
        // The modal is scripted before gerenciarNFe because that call shows the form and the
        // callback runs inside it. Capturing acao by reference holds for the same reason: the
        // callback is used before this method returns.
        auto& p = painel();
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            auto& t = static_cast<TF_eDoc&>(tela);
            imprimeEmArquivo(t);
            acao(t);
            // A failed ASSERT inside acao returns from acao alone, so the panel is still closed
            // and gerenciarNFe can return.
            tela.Close();
        });
        p.gerenciarNFe(nota);
    }
    // The panel on the CT-e of key 15 with every one ticked.
    void naAbaCTe(const std::function<void(TF_eDoc&)>& acao) {
        auto& p = painel();
        // Key 15 is emptied first so that numbers left by an earlier call do not join the list. It
        // has to be filled before gerenciarCTe opens the tab.
        velmo::LimpaClausulaIn(15);
        velmo::InsereClausulaInNumeros(15, {203011, 203012, 203013});
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            auto& t = static_cast<TF_eDoc&>(tela);
            imprimeEmArquivo(t);
            // The ticks are set on the rows of the view, so this waits until the form shows. With
            // no rows the loop does nothing.
            for (int l = 0; l < t.cxGridDBTCTeAvulso->ViewRowCount(); ++l) t.cxGridDBTCTeAvulso->SetChecked(l, QStringLiteral("SEL"), true);
            acao(t);
            tela.Close();
        });
        p.gerenciarCTe();
    }
    // The session company's logo: a picture of that size.
    void logoDaEmpresa(QSize tamanho) {
        // The size is what identifies the picture: the tests look for images of that size among
        // the items of a page, and PNG keeps the pixel dimensions.
        QImage logo(tamanho, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        // save() needs the buffer open for writing; its bytes go straight into png, which is then
        // bound to the update.
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        // The row is chosen by the company of the database session, not by kEmpresa.
        db().exec("UPDATE velmo_fis.empresa SET logotipo = :l WHERE codigo_empresa = velmo.pkg_velmo__get_empresa()", {{"l", png}});
    }
    // Authorised CT-e 203011-203013 of one trip, each with its subcontracted letter (same key).
    void cartasAutorizadas() {
        db().exec("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (203001, :e)", {{"e", kEmpresa}});
        // n = 1 gives CT-e 203011 with number 2031, n = 3 gives 203013 with 2033. All three are
        // authorised, so printing them brings no warning about their state.
        db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, serie, tipo_cte, "
                  "forma_emissao, tomador_papel, remetente_id_entidade, destinatario_id_entidade, valor_total_carga, "
                  "valor_prestacao_servico_total) SELECT 203010 + n, 203001, :e, 'A', 1, 2030 + n, '1', 0, 1, 0, 203001, 203001, 5000, 800 "
                  "FROM generate_series(1, 3) n",
                  {{"e", kEmpresa}});
        // None of these letters is of the own fleet, unlike 203013 in the test that inserts its
        // own rows, so all three can be printed.
        db().exec("INSERT INTO velmo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade, subcontratado_frota_propria, "
                  "total_subcontratacao) SELECT 203010 + n, 203010 + n, 203002, 0, 100 FROM generate_series(1, 3) n");
    }
    // Number of recorded prints of a letter: 0 before the first one, 1 after it. A count that
    // stays at 1 shows that a reprint left no row.
    long long emissoes(long long carta) {
        return db().scalar("SELECT count(*) FROM velmo_fis.cte_carta_frete_emissao WHERE sequencial_carta_frete = :c", {{"c", carta}}).toLongLong();
    }

    // Declared before referencia, and TearDown resets that one, so the server is still there while
    // the interface is destroyed.
    std::unique_ptr<FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    // Messages gathered by the handler set in SetUp; the tests join them into the failure text.
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
    // The directory is new for each test, since the fixture is built anew, and is deleted with it.
    // A PDF found here was therefore printed by the running test.
    QTemporaryDir pasta;
};

TEST_F(RelatoriosServidor, TheReceiptButtonRefusesAnOrdinaryTypingNoteAndPrintsOneWithoutFiscalValueThirteenLinesAPage) {
    // An ordinary note in typing: the warning, and no dialog.
    naNota(203002, [&](TF_eDoc& t) {
        // Queued before the click, because the message appears during it. The text carries the
        // note's number 20302, not its id 203002.
        script.Expect("MessageDlg", QStringLiteral("Os Documentos 20302 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"),
                      int(mrOk));
        t.btnComprovante->Click();
        // Checked with the panel still open, so the warning must have been used up by the click
        // itself.
        EXPECT_TRUE(script.Done());
    });
    // One without fiscal value: the dialog, the receipts (lines 1-13, 14-26, 27) and the stub list.
    naNota(203001, [&](TF_eDoc& t) {
        // The answer to the dialog is scripted from inside the panel's own callback, as the dialog
        // opens on top of it.
        script.ExpectModal("F_eDoc_Impressao_Comprovantes", [&](Form& f) {
            auto& d = static_cast<edoc::TF_eDoc_Impressao_Comprovantes&>(f);
            d.B_Imprime->Click();
        });
        t.btnComprovante->Click();
        EXPECT_TRUE(t.btnComprovante->isEnabled());
        // A reference into the panel's reports, so the checks have to stay inside the callback
        // while the panel is alive.
        const auto& r = t.relatorios().ppComprovante;
        // 27 lines at 13 a page make 13 + 13 + 1, hence three pages. A different count stops here,
        // before the loop reads pages that may not exist.
        ASSERT_EQ(r.TotalPaginas(), 3);
        const struct {
            int primeira, ultima;
            bool totais;
        } paginas[] = {{1, 13, false}, {14, 26, false}, {27, 27, true}};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const QString texto = textoRel(r, i);
            EXPECT_TRUE(texto.contains(QStringLiteral("Página %1 de 3").arg(i + 1)));
            EXPECT_TRUE(texto.contains(QStringLiteral("\n%1 20301 PICANHA").arg(paginas[i].primeira))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("\n%1 20301 PICANHA").arg(paginas[i].ultima)));
            // The absence of the following number proves the page break: no 14 on the first page,
            // no 27 on the second, no 28 on the last.
            EXPECT_FALSE(texto.contains(QStringLiteral("\n%1 20301 PICANHA").arg(paginas[i].ultima + 1)));
            // The total belongs to the last page alone, so its absence on the first two is checked
            // as well.
            EXPECT_EQ(texto.contains(QStringLiteral("Total: ")), paginas[i].totais);
        }
        // 27 lines of 10 kg at 2.50.
        EXPECT_TRUE(textoRel(r, 2).contains(QStringLiteral("Total: 675,00"))) << textoRel(r, 2).toStdString();
        EXPECT_TRUE(textoRel(t.relatorios().ppCanhotos, 0).contains(QStringLiteral("No. 20301")));
        // After printing, key 13 holds the id of the printed note and nothing else. With one
        // number the order of the aggregate does not matter.
        EXPECT_EQ(db().scalar("SELECT string_agg(CAST(numero AS text), ',') FROM velmo.clausula_in WHERE chave = 13").toString(), "203001");
    });
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("impressora.pdf"))));
    // The answers follow the category flag set up through the orders: 1 for the note of category
    // 203001, 0 for that of 203002.
    EXPECT_EQ(edoc::geraDocSemValidadeFiscal(203001), 1);
    EXPECT_EQ(edoc::geraDocSemValidadeFiscal(203002), 0);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The demo's load 20301: its note of 27 lines ticked on the load tab prints three receipt pages
// and its stub, signed with the clerk's name, not the login; a cancelled note has no stub.
TEST_F(RelatoriosServidor, TheDemoLoadsNoteTickedOnTheLoadTabPrintsThreeReceiptPages) {
    // With the insert below this works whether or not the session user already has an employee
    // row: an existing row is renamed, and one is added only where none matches. The stub list can
    // then be checked against a known name.
    db().exec("UPDATE velmo_rh.funcionario SET nome = 'Conferente de Teste' WHERE upper(username) = upper(session_user)");
    db().exec("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) SELECT 98601, upper(session_user), "
              "'Conferente de Teste' WHERE NOT EXISTS (SELECT 1 FROM velmo_rh.funcionario WHERE upper(username) = upper(session_user))");
    auto& p = painel();
    velmo::LimpaClausulaIn(14);
    velmo::InsereClausulaInNumeros(14, {20301});
    // Results are copied out of the callback and checked after the panel closes. Starting at 0
    // makes the test fail if the callback never runs.
    int paginas = 0;
    QString primeira;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        imprimeEmArquivo(t);
        // Stops before row 0 is ticked if the load did not bring exactly one note.
        ASSERT_EQ(t.DBTVRomaneio->ViewRowCount(), 1);
        t.DBTVRomaneio->SetChecked(0, QStringLiteral("SEL"), true);
        script.ExpectModal("F_eDoc_Impressao_Comprovantes", [&](Form& f) { static_cast<edoc::TF_eDoc_Impressao_Comprovantes&>(f).B_Imprime->Click(); });
        EXPECT_TRUE(t.btnComprovante->Press());
        paginas = t.relatorios().ppComprovante.TotalPaginas();
        primeira = textoRel(t.relatorios().ppComprovante, 0);
        const QString canhotos = textoRel(t.relatorios().ppCanhotos, 0);
        EXPECT_TRUE(canhotos.contains(QStringLiteral("No. 42031")));
        EXPECT_TRUE(canhotos.contains(QStringLiteral("Usuário: Conferente de Teste"))) << canhotos.toStdString();
        // Once cancelled, the note has no stub to deliver: the list has nothing to print.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'C' WHERE numero_documento = 42031 AND codigo_empresa = :e", {{"e", kEmpresa}});
        // A cancelled note may still have its receipt printed, so the dialog opens again and needs
        // an answer of its own; the one scripted above served the first press.
        script.ExpectModal("F_eDoc_Impressao_Comprovantes", [&](Form& f) { static_cast<edoc::TF_eDoc_Impressao_Comprovantes&>(f).B_Imprime->Click(); });
        EXPECT_TRUE(t.btnComprovante->Press());
        // The rows of the stub query are counted, not the pages of the report: state 'C' must
        // leave it empty.
        EXPECT_EQ(t.relatorios().Q_Canhotos.RecordCount(), 0);
        tela.Close();
    });
    p.gerenciarRomaneio();
    EXPECT_EQ(paginas, 3);
    EXPECT_TRUE(primeira.contains(QStringLiteral("NFe 42031"))) << primeira.toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(RelatoriosServidor, FreightLettersOfTheCTeTabPrintOnceAndAreReprintedWithoutValueForAUserNotListed) {
    db().exec("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (203001, :e)", {{"e", kEmpresa}});
    // State by CT-e: 203011 'A', 203012 'D', 203013 'A'. With the own-fleet flag on letter 203013
    // below, 203011 is the one left to print.
    db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, serie, tipo_cte, "
              "forma_emissao, tomador_papel, remetente_id_entidade, destinatario_id_entidade, valor_total_carga, valor_prestacao_servico_total) "
              "SELECT 203010 + n, 203001, :e, s, 1, 2030 + n, '1', 0, 1, 0, 203001, 203001, 5000, 800 "
              "FROM (VALUES (1, 'A'), (2, 'D'), (3, 'A')) v(n, s)",
              {{"e", kEmpresa}});
    db().exec("INSERT INTO velmo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade, subcontratado_frota_propria, "
              "total_subcontratacao, valor_inss) VALUES (203011, 203011, 203002, 0, 1000, 11), (203012, 203012, 203002, 0, 500, 0), "
              "(203013, 203013, 203002, 1, 900, 0)");
    // With the table empty the session user is not listed for second copies. This matters for the
    // second print; the first does not depend on it.
    db().exec("DELETE FROM velmo_fis.parametros_usuario_2via");
    // The company's logo goes on each of the three copies.
    logoDaEmpresa(QSize(8, 4));
    // Each print goes through all the ticked CT-e and warns about 203012 again, so this is queued
    // before both prints. The message shows the number 2032, not the id.
    const auto avisoDigitacao = [this] {
        script.Expect("MessageDlg", QStringLiteral("O CT-e 2032 Não esta com situação Autorizada! Por favor Verifique."), int(mrOk));
    };
    naAbaCTe([&](TF_eDoc& t) {
        avisoDigitacao();
        t.imprimeCartaFrete(true);
        const auto& r = t.relatorios().ppCartaFrete;
        // One page for three ticked CT-e: 203012 is dropped with the warning, 203013 without any
        // message. The page carries the three copies of letter 203011.
        ASSERT_EQ(r.TotalPaginas(), 1);
        const QString texto = textoRel(r, 0);
        EXPECT_TRUE(texto.contains(QStringLiteral("Nº 0000000012031"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("CARTA FRETE")));
        EXPECT_FALSE(texto.contains(QStringLiteral("Sem Valor")));
        EXPECT_TRUE(t.btnImprime->isEnabled());
        int logos = 0;
        // Each matching item adds 1 to the sum. Comparing the size keeps any other picture on the
        // page out of the count.
        for (const auto& it : r.Paginas()[0].itens) logos += it.tipo == platform::print::ItemPagina::Imagem && it.imagem.size() == QSize(8, 4);
        EXPECT_EQ(logos, 3);
    });
    // Only the letter that was printed gets a row; the skipped ones stay at 0, so a later print of
    // theirs would still be a first one.
    EXPECT_EQ(emissoes(203011), 1);
    EXPECT_EQ(emissoes(203012), 0);
    EXPECT_EQ(emissoes(203013), 0);
    // Printed before, and the user is not listed: no question, three copies of no value, no row.
    naAbaCTe([&](TF_eDoc& t) {
        // No reprint dialog is scripted, just the warning. This panel is a new one, so the
        // knowledge that 203011 was printed comes from the row recorded by the first print.
        avisoDigitacao();
        t.imprimeCartaFrete(true);
        EXPECT_EQ(textoRel(t.relatorios().ppCartaFrete, 0).count(QStringLiteral("Sem Valor")), 3);
    });
    EXPECT_EQ(emissoes(203011), 1);
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("impressora.pdf"))));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The cancellation's checks under the panel's own names.
TEST_F(RelatoriosServidor, TheReturnAndReceivedMoneyChecksAnswerOnTheirRows) {
    // The checks are called on the panel without showing it, so no modal is scripted.
    auto& p = painel();
    EXPECT_FALSE(p.VerificaBO(203001));
    // The occurrence is tied to the order, and 203001 is the number of both the order and its
    // note. The other number has no such row and must keep answering false.
    db().exec("INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (203001, 203001)");
    EXPECT_TRUE(p.VerificaBO(203001));
    EXPECT_FALSE(p.VerificaBO(203002));

    db().exec("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (203001, :e)", {{"e", kEmpresa}});
    db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, serie, tipo_cte, forma_emissao) "
              "VALUES (203011, 203001, :e, 'A', 1, 2031, '1', 0, 1)",
              {{"e", kEmpresa}});
    // A CT-e without any title counts as nothing received.
    EXPECT_FALSE(p.cteComTituloRecebido(203011));
    // A title with nothing received yet, then part of it received.
    db().exec("INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, valor_recebido, codigo_empresa) "
              "VALUES (203001, '203001', 100, 0, :e)",
              {{"e", kEmpresa}});
    // The title reaches the CT-e only through this link row, so the next check covers a linked
    // title whose received value is 0.
    db().exec("INSERT INTO velmo_fis.cte_titulo_receber (id_cte_titulo_receber, sequencial_titulo_receber, id_cte) VALUES (203001, 203001, 203011)");
    EXPECT_FALSE(p.cteComTituloRecebido(203011));
    db().exec("UPDATE velmo_fin.titulo_receber SET valor_recebido = 40 WHERE sequencial_titulo_receber = 203001");
    // 40 of 100 received is enough: the answer does not wait for the title to be paid in full.
    EXPECT_TRUE(p.cteComTituloRecebido(203011));
}

// The letter by the server panel's names: a user allowed second copies answering No prints
// nothing and records nothing; a CIOT letter carries the contract texts on its three memos, and
// with the issuer outside the header rule the header keeps its design (the issuer shown).
TEST_F(RelatoriosServidor, AReprintAnsweredNoPrintsNothingAndACIOTLetterKeepsItsDesignHeaderOutsideTheRule) {
    cartasAutorizadas();
    // Only 203011 is printed: 203012 and 203013 wait for another print.
    db().exec("UPDATE velmo_mat.nota_entrada SET sequencial_carta_frete = NULL WHERE sequencial_carta_frete <> 203011");
    // The entry notes were detached just above, so none still points at a letter deleted here. The
    // three CT-e are ticked all the same, but one letter remains to be printed.
    db().exec("DELETE FROM velmo_fis.cte_carta_frete WHERE sequencial_carta_frete <> 203011");
    db().exec("UPDATE velmo_fis.cte_carta_frete SET registro_ciot = '123456789012' WHERE sequencial_carta_frete = 203011");
    // 0 switches the header rule off for the company, so the issuer's name is expected on the
    // letter.
    db().exec("UPDATE velmo_ven.parametros SET retirar_cabecalho_carta_frete = 0 WHERE codigo_empresa = :e", {{"e", kEmpresa}});
    // Being listed is what turns the reprint into a question. The conflict clause lets the test
    // run when the user is already in the table.
    db().exec("INSERT INTO velmo_fis.parametros_usuario_2via (usuario) VALUES (upper(session_user)) ON CONFLICT DO NOTHING");
    // Read from the database, so the check does not depend on how company 2 is named there.
    const QString emitente = db().scalar("SELECT razao_social FROM velmo_fis.empresa WHERE codigo_empresa = :e", {{"e", kEmpresa}}).toString();
    const QString impresso = pasta.filePath(QStringLiteral("impressora.pdf"));
    naAbaCTe([&](TF_eDoc& t) {
        t.imprimeCartaFrete(true);
        const QString texto = textoRel(t.relatorios().ppCartaFrete, 0);
        // The page has three copies, so each text of the contract is expected three times, as is
        // the issuer's name.
        EXPECT_EQ(texto.count(QStringLiteral("REGISTRO NO CIOT: 123456789012")), 3) << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS")), 3);
        EXPECT_TRUE(texto.contains(QStringLiteral("CONTRATO DE TRANSPORTES")));
        EXPECT_TRUE(texto.contains(QStringLiteral("RODOVIÁRIO DE BENS")));
        EXPECT_EQ(texto.count(emitente), 3);
        EXPECT_FALSE(t.verificaCabecalhoCartaFrete());
        // Changed while the same panel is open: the answer must turn from false to true, so the
        // parameter has to be read at each call and not kept from the first.
        db().exec("UPDATE velmo_ven.parametros SET retirar_cabecalho_carta_frete = 1 WHERE codigo_empresa = :e", {{"e", kEmpresa}});
        EXPECT_TRUE(t.verificaCabecalhoCartaFrete());
    });
    EXPECT_EQ(emissoes(203011), 1);
    // The first print left the file. Once it is removed, any file found at the end could come only
    // from the reprint.
    ASSERT_TRUE(QFile::remove(impresso));
    QString pergunta;
    naAbaCTe([&](TF_eDoc& t) {
        script.ExpectModal("F_ReimpressaoCartaFrete", [&](Form& f) {
            // The text is copied because the form is closed by the time it is compared.
            pergunta = f.Find<Label>(QStringLiteral("lblPergunta"))->text();
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Reimpressão de Carta frete"));
            EXPECT_EQ(f.height(), 150);
            auto* rascunho = f.Find<CheckBox>(QStringLiteral("chkRascunho"));
            EXPECT_TRUE(rascunho->Checked());
            EXPECT_EQ(rascunho->text(), QStringLiteral("Modo Rascunho."));
            EXPECT_EQ(rascunho->geometry().topLeft(), QPoint(8, 100));
            EXPECT_EQ(rascunho->width(), 300);
            // Answering No must stop the print before the printer is used; the missing file and
            // the unchanged count below confirm it.
            f.Find<Button>(QStringLiteral("btnNao"))->Click();
        });
        t.imprimeCartaFrete(true);
        // The refused reprint must also leave the print button enabled.
        EXPECT_TRUE(t.btnImprime->isEnabled());
    });
    // The comparison is exact, including the two spaces before "Nº" and the carriage return
    // between the sentences.
    EXPECT_EQ(pergunta, QStringLiteral("Carta Frete  Nº [12031] já impressa.\rDeseja reimprimir?"));
    EXPECT_FALSE(QFile::exists(impresso));
    EXPECT_EQ(emissoes(203011), 1);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// "Copiar Chave Acesso" copies the key of the text that opened it: the NF-e tab's note key, or
// the DF-e tab's entry-note key; a click on either text opens the menu at the mouse.
TEST_F(RelatoriosServidor, TheKeyCopiedIsTheKeyOfTheTextThatOpenedTheMenu) {
    // The two keys differ, so copying the one of the wrong tab cannot go unnoticed.
    const QString nfe = QStringLiteral("41261223456789000195550010000203011000203011");
    const QString dfe = QStringLiteral("41261299888777000166550010000009991000009991");
    db().exec("UPDATE velmo_nfe.nota_fiscal SET chave_acesso = :c WHERE id_nota_fiscal = 203001", {{"c", nfe}});
    // The entry note points to the same fiscal note but has a key of its own, so both texts are
    // filled on one panel.
    db().exec("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, chave_acesso, codigo_empresa, nota_entrada) "
              "VALUES (203001, 203001, :c, :e, 999)",
              {{"c", dfe}, {"e", kEmpresa}});
    db().exec("INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa) VALUES (upper(CURRENT_USER), :e) ON CONFLICT DO NOTHING",
              {{"e", kEmpresa}});
    auto& p = painel();
    p.fncSetIdentificador(QStringLiteral("Ex_F_Nota_Entrada_Novo"));
    QStringList copiadas;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        // Both texts must show their keys before the clicks; otherwise a wrong copy could not be
        // told from a text that was never loaded.
        EXPECT_EQ(t.DBText4->text(), nfe);
        EXPECT_EQ(t.DBText18->text(), dfe);
        // The first text comes round again at the end, which catches a menu that stays with the
        // text used before it.
        for (platform::ui::DBText* texto : {t.DBText4, t.DBText18, t.DBText4}) {
            // Clearing makes each round prove its own copy, as the key of the round before would
            // otherwise still be there.
            QApplication::clipboard()->clear();
            clica(texto);
            ASSERT_TRUE(t.ppChaveAcesso->isVisible());
            // The menu opens at the real pointer, which the simulated click did not move, and not
            // at the point carried by the event.
            EXPECT_EQ(t.ppChaveAcesso->pos(), QCursor::pos());
            // The geometry of the action is in the menu's own coordinates, as clica expects, so
            // the click lands in the middle of the entry.
            clica(t.ppChaveAcesso, t.ppChaveAcesso->actionGeometry(t.CopiarChaveAcesso1).center());
            EXPECT_FALSE(t.ppChaveAcesso->isVisible());
            copiadas << QApplication::clipboard()->text();
        }
        tela.Close();
    });
    p.gerenciarNFe(203001);
    EXPECT_EQ(copiadas, QStringList({nfe, dfe, nfe}));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The stub list carries the company logo, read once for the panel: a logo changed afterwards
// shows from the next panel on.
TEST_F(RelatoriosServidor, TheStubListsLogoIsReadOnceForThePanel) {
    // Builds the stub list again and returns the sizes of the pictures on its first page. Each
    // call makes a new list, so equal results come from the logo kept by the panel; with no pages
    // the result is empty.
    const auto logosDaLista = [](TF_eDoc& t) {
        t.imprimirRelacaoCanhotos(false);
        QList<QSize> tamanhos;
        const auto& r = t.relatorios().ppCanhotos;
        if (r.TotalPaginas() > 0)
            for (const auto& it : r.Paginas()[0].itens)
                if (it.tipo == platform::print::ItemPagina::Imagem && !it.imagem.isNull()) tamanhos << it.imagem.size();
        return tamanhos;
    };
    logoDaEmpresa(QSize(8, 4));
    naNota(203001, [&](TF_eDoc& t) {
        t.selecionarNFe();
        EXPECT_EQ(logosDaLista(t), QList<QSize>{QSize(8, 4)});
        // The stored logo changes while the panel is open, and the next list must still show 8 x
        // 4.
        logoDaEmpresa(QSize(5, 5));
        EXPECT_EQ(logosDaLista(t), QList<QSize>{QSize(8, 4)});
    });
    // naNota creates another panel, and this one has to read the 5 x 5 logo.
    naNota(203001, [&](TF_eDoc& t) {
        t.selecionarNFe();
        EXPECT_EQ(logosDaLista(t), QList<QSize>{QSize(5, 5)});
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The entry notes of the last letter print: a first print always goes to the package, a reprint
// only while its letter has no note.
TEST_F(RelatoriosServidor, TheEntryNotesTakeEveryFirstPrintAndTheReprintsWithoutANote) {
    cartasAutorizadas();
    // 203011 and 203012 printed before, 203011 and 203013 with a note already.
    db().exec("INSERT INTO velmo_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, sequencial_carta_frete) VALUES (203011, 203011), "
              "(203012, 203012)");
    adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, sequencial_carta_frete) VALUES (203011, 203011), (203013, 203013)");
    // Stands in for the package routine with one whose calls can be counted: each call adds one
    // note per letter of the CT-e, with id 800000 + letter, such as 1003013 for 203013. SECURITY
    // DEFINER makes the insert run with the rights of the function's owner.
    adminSql("CREATE OR REPLACE FUNCTION velmo_fis.pkg_cte__gerar_nota_entrada_carta_frete(p_id_cte numeric) RETURNS void "
             "LANGUAGE plpgsql SECURITY DEFINER AS $$ BEGIN "
             "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, sequencial_carta_frete) "
             "  SELECT 800000 + cf.sequencial_carta_frete, cf.sequencial_carta_frete FROM velmo_fis.cte_carta_frete cf "
             "   WHERE cf.id_cte = p_id_cte; END $$");
    // For a user not listed, the reprints of 203011 and 203012 go ahead without a question, so no
    // dialog is scripted.
    db().exec("DELETE FROM velmo_fis.parametros_usuario_2via");
    naAbaCTe([&](TF_eDoc& t) {
        t.imprimeCartaFrete(true);
        // Works from the letters of the last print, so it has to follow the print on the same
        // panel.
        t.geraNotaEntradaCartaFrete();
    });
    const auto notas = [this](long long carta) {
        return db().scalar("SELECT count(*) FROM velmo_mat.nota_entrada WHERE sequencial_carta_frete = :c", {{"c", carta}}).toLongLong();
    };
    // Letter by letter: 203011 is a reprint with a note and keeps its 1; 203012 is a reprint
    // without one and goes from 0 to 1; 203013 is a first print, so it gets a second note beside
    // the one it had.
    EXPECT_EQ(notas(203011), 1);
    EXPECT_EQ(notas(203012), 1);
    EXPECT_EQ(notas(203013), 2);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}
