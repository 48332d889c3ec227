// The in-process panel's own reports on the demo data: the delivery receipts (13 item lines a
// page, totals on the last page, the copy label), the receipt dialog and its blocked notes, the
// stub list after the receipts, the CT-e conference sheet counter, and the freight letter with
// its first prints, skipped CT-e and reprints.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_eDoc_Abastecimento.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Comprovante.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/Gabarito.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;

namespace {

// The parameters, orders, notes, trips and CT-e that the fixture writes, and the panel that
// painel() opens, use this one company code. A row added for a test has to carry it too, or it
// belongs to a company the panel was not opened for.
constexpr int kEmpresaComprovante = demo::EmpresaExpedicaoSimplificada;

// Flattens a report into one text for the comparison with the stored sample. The heading before
// each page counts from 1 while the page index counts from 0, so a line that moves from page 1 to
// page 2 changes the text even when the words stay the same.
QString paginasComprovante(const platform::print::Relatorio& r) {
    QString out;
    for (int i = 0; i < r.TotalPaginas(); ++i) out += QStringLiteral("--- página %1\n").arg(i + 1) + r.TextosDaPagina(i).join(u'\n') + u'\n';
    return out;
}

}  // namespace

// Notes 152901 (27 items, typing, category without fiscal validity), 152902 (2 items,
// authorised) and 152903 (1 item, typing, ordinary category) of company 3, each of its own order.
// CT-e 152911 authorised, 152912 typing, 152913 FS-DA typing, 152914 authorised for the own
// fleet, 152915 authorised without a letter.
class ComprovanteCartaFrete : public billingtest::BibliotecaFaturamento {
protected:
    // The base class goes first because the statements below need its database. The environment
    // and the registrations follow, and the panel itself is left to painel(), so a test can still
    // change rows before it opens.
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        // Both variables belong to the whole process and not to the test: they lead to the fake
        // authority and to the CA of the test certificates, and TearDown has to unset them.
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        // Copied before the two registrations below, so that TearDown can put back the hooks as
        // they stood before this test.
        ganchos = edoc::Ganchos();
        edoc::RegistraEDocNativo();
        edoc::RegistraComprovantesNativo();
        const auto& c = fakes::certificadoEmpresaTeste();
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = :e",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}, {"e", kEmpresaComprovante}});
        // The payment acknowledgement is switched on here; the receipt tests look for its
        // "Recebemos de" text on the receipt pages.
        db().exec("UPDATE velmo_ven.parametros SET utiliza_nfe = 0, imprime_recibo_pgto_entrega = 1 WHERE codigo_empresa = :e", {{"e", kEmpresaComprovante}});
        db().exec("INSERT INTO velmo_ven.entidade (id_entidade, nome, cpf_cnpj, endereco, cidade, uf) VALUES "
                  "(152901, 'ACOUGUE DO COMPROVANTE', '11.222.333/0001-44', 'RUA A', 'LONDRINA', 'PR'), "
                  "(152902, 'TRANSPORTES SUBCONTRATADOS', '22.333.444/0001-55', 'RUA B', 'MARINGA', 'PR')");
        db().exec("INSERT INTO velmo_fin.cliente (codigo_cliente, uf, cgc, tipo_pessoa, razao_social, id_entidade, endereco, numero, cep, telefone) "
                  "VALUES (152901, 'PR', '11.222.333/0001-44', 'J', 'ACOUGUE DO COMPROVANTE LTDA', 152901, 'RUA A', '10', '86000-000', '(43) 3000-1000')");
        db().exec("INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida) VALUES (152901, 15291, 'COSTELA', 'KG')");
        // The category decides whether a note still being typed may print. Order 152801 takes the
        // first one, so note 152901 prints in situation D; order 152803 takes the second, so note
        // 152903 in the same situation is blocked.
        db().exec("INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal) "
                  "VALUES (152901, 'SEM VALIDADE', 1), (152902, 'VENDA', 0)");
        // The order ids are the note ids less 100, and the insert into nota_saida below counts on
        // that distance.
        db().exec("INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido) "
                  "VALUES (152801, 15291, :e, 152901, 152901), (152802, 15292, :e, 152901, 152902), (152803, 15293, :e, 152901, 152902)",
                  {{"e", kEmpresaComprovante}});
        db().exec("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, "
                  "nome_dest, data_emissao, chave_acesso, origem) VALUES "
                  "(152901, :e, 'D', 1, 15291, 'NFe', '1', 'ACOUGUE', TIMESTAMP '2026-12-18 08:00:00', NULL, 'A'), "
                  "(152902, :e, 'A', 1, 15292, 'NFe', '1', 'ACOUGUE', TIMESTAMP '2026-12-18 09:00:00', "
                  " '41261211222333000144550010000152921000152920', 'A'), "
                  "(152903, :e, 'D', 1, 15293, 'NFe', '1', 'ACOUGUE', TIMESTAMP '2026-12-18 10:00:00', NULL, 'A')",
                  {{"e", kEmpresaComprovante}});
        // One number serves as the outgoing note and as the fiscal note, and the order is derived
        // from it: g = 152902 gives note 152902 of order 152802. That is why the tests can list
        // the same id whichever of the two a print reads.
        db().exec("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, codigo_cliente, sequencial_pedido, "
                  "valor_total, placa_veiculo) SELECT g, :e, g, 152901, g - 100, 100, 'ABC1D23' FROM generate_series(152901, 152903) g",
                  {{"e", kEmpresaComprovante}});
        // The 27 lines weigh 11.5 to 37.5 kg at 3.33. A line is worth weight times price, and the
        // quantity of 2 does not enter: 11.5 x 3.33 = 38.295 is rounded to 38.30. Every product
        // ends in half a cent, so rounding line by line adds 27 x 0.005 = 0.135 to 2202.795 and
        // gives the 2.202,93 the receipt must show. Rounding only the sum would give 2.202,80.
        db().exec("INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, "
                  "valor_unitario) SELECT 15290000 + g, 152901, 152901, 2, 10.5 + g, 3.33 FROM generate_series(1, 27) g "
                  "UNION ALL SELECT 15210000 + g, 152902, 152901, 1, 5, 10 FROM generate_series(1, 2) g "
                  "UNION ALL SELECT 15220001, 152903, 152901, 1, 1, 1");
    }
    // Undoes SetUp backwards: the interface and the panel go while the hooks and the base
    // fixture's database are still there, then the hooks, the registration and the environment are
    // put back, and the base class comes last.
    void TearDown() override {
        referencia.reset();
        // The global can be empty here, since the test of the settled titles never opens a panel.
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        billing::RegistraEDocInterface({});
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        BibliotecaFaturamento::TearDown();
    }
    // Keeps the interface in the fixture so that it lives until TearDown, and hands back the
    // global panel. A test may come here several times through naAbaCTe; the new interface is then
    // created before the old one is released. The check is an EXPECT because googletest allows its
    // ASSERT macros only in functions that return void.
    TF_eDoc_Nativo& painel() {
        referencia = edoc::CreateEDocInterface(kEmpresaComprovante);
        EXPECT_TRUE(F_eDoc_Nativo.Assigned());
        auto& p = *F_eDoc_Nativo;
        // The printer of this machine is a PDF file.
        QPrinter& impressora = p.relatorios().impressora;
        // Set again on each call, so the unwritable path that one run gives the printer does not
        // reach the next run.
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pasta.filePath(QStringLiteral("impressora.pdf")));
        return p;
    }
    // A key names a list of ids in velmo.clausula_in that the reports read. Clearing it first
    // makes the list exactly `ids`; without that, the ids of an earlier print in the same test
    // would be added to the new ones.
    void naChave(int chave, QList<long long> ids) {
        velmo::LimpaClausulaIn(chave);
        velmo::InsereClausulaInNumeros(chave, ids);
    }
    // One trip with five CT-e, 152911 to 152915, and letters for the first four only. CT-e 152915
    // stays without a letter, so a test can give it one later and have a first print among
    // reprints.
    void cartas() {
        db().exec("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (152901, :e)", {{"e", kEmpresaComprovante}});
        // Row n becomes CT-e 152910 + n with number 700 + n, so (2, 'D', 1) is 152912, number 702.
        // Rows 2 and 3 share situation D and differ in the emission form alone: with 1 the CT-e is
        // named in a warning and skipped, with 5 its letter prints.
        db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, serie, tipo_cte, "
                  "forma_emissao, tomador_papel, remetente_id_entidade, destinatario_id_entidade, valor_total_carga, "
                  "valor_prestacao_servico_total) SELECT 152910 + n, 152901, :e, s, 1, 700 + n, '1', 0, f, 0, 152901, 152901, 5000, 800 "
                  "FROM (VALUES (1, 'A', 1), (2, 'D', 1), (3, 'D', 5), (4, 'A', 1), (5, 'A', 1)) v(n, s, f)",
                  {{"e", kEmpresaComprovante}});
        // One document has an access key and the other only series and number, because the
        // conference sheet and the letter write the two kinds differently.
        db().exec("INSERT INTO velmo_fis.cte_documento (id_cte_documento, id_cte, chave_acesso, serie, numero) VALUES "
                  "(152911, 152911, '41261211222333000144550010000152921000152920', '1', '15292'), (152912, 152911, NULL, '2', '88')");
        // Letter 15291 has a different amount in every deduction, so leaving out or doubling any
        // of them changes the net value of 833,25. Letter 15293 has NULL in the same columns and
        // must print all the same.
        db().exec("INSERT INTO velmo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade, subcontratado_frota_propria, "
                  "subcontratado_adiantamento, total_subcontratacao, valor_seguro, valor_pedagio, valor_inss, valor_sistsenat, valor_irrf) "
                  "VALUES (15291, 152911, 152902, 0, 100.10, 1000.00, 1.11, 22.22, 33.33, 4.44, 5.55), "
                  "(15292, 152912, 152902, 0, 0, 500, 0, 0, 0, 0, 0), (15293, 152913, 152902, 0, NULL, 700, NULL, NULL, NULL, NULL, NULL), "
                  "(15294, 152914, 152902, 1, 0, 900, 0, 0, 0, 0, 0)");
        // Lists the session's user among those who are asked about reprints. The row may be there
        // already, hence the ON CONFLICT; the reprint test empties the table later to become an
        // unlisted user.
        db().exec("INSERT INTO velmo_fis.parametros_usuario_2via (usuario) VALUES (upper(session_user)) ON CONFLICT DO NOTHING");
    }
    // Counts the recorded emissions of a letter. The record is what turns the next print into a
    // reprint, so the tests read it after each run to tell a real print from a draft or a failed
    // one.
    long long emissoes(long long carta) {
        return db().scalar("SELECT count(*) FROM velmo_fis.cte_carta_frete_emissao WHERE sequencial_carta_frete = :c", {{"c", carta}}).toLongLong();
    }
    // The CT-e entry with every CT-e ticked, running `acao` on the panel.
    // `espera` adds the dialogs the action shows.
    void naAbaCTe(const std::function<void(TF_eDoc_Nativo&)>& acao, const std::function<void()>& espera = {}) {
        // The dialogs are queued in the order they open: the panel first, then those of `espera`,
        // which appear while the panel's handler is still running. All of it has to stand before
        // gerenciarCTe(), which shows the panel modally and comes back once the handler has closed
        // it.
        auto& p = painel();
        naChave(15, {152911, 152912, 152913, 152914, 152915});
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            auto& q = static_cast<TF_eDoc_Nativo&>(f);
            q.b_SelecionarTodos->Click();
            acao(q);
            q.Close();
        });
        if (espera) espera();
        p.gerenciarCTe();
    }

    // Built with the fixture object and so before SetUp, which needs its address for the
    // environment.
    fakes::FakeAutoridade autoridade;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosPainelNativo ganchos;
    // The directory is removed together with the fixture, and the PDF files the tests print into
    // it go with it.
    QTemporaryDir pasta;
};

// At 13 lines a page, 27 lines make 13 + 13 + 1, the smallest third page there can be. The same
// report object is then printed again to see the copy label change.
TEST_F(ComprovanteCartaFrete, ANoteOf27LinesPrintsThreeReceiptPagesWithTheTotalsOnTheLastAndTheSecondCopyAfterwards) {
    auto& p = painel();
    naChave(1, {152901});
    // Emptied beforehand so that the order found under key 13 after the print can only come from
    // the print itself.
    velmo::LimpaClausulaIn(13);
    p.imprimeComprovante(13, false);
    auto& r = p.relatorios().ppComprovante;
    // An ASSERT, because the lines below read pages 0 to 2 by index.
    ASSERT_EQ(r.TotalPaginas(), 3);
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("impressora.pdf"))));
    // The stored sample holds the whole layout; the narrower checks after it say which rule was
    // broken when the two differ.
    gabarito::Confere(QStringLiteral("edoc/comprovante_27_itens.txt"), paginasComprovante(r).toUtf8());
    const QStringList pg[] = {r.TextosDaPagina(0), r.TextosDaPagina(1), r.TextosDaPagina(2)};
    EXPECT_TRUE(pg[0].join(u'\n').contains(QStringLiteral("1a. Via")));
    EXPECT_TRUE(pg[1].join(u'\n').contains(QStringLiteral("2a. Via")));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString t = pg[i].join(u'\n');
        EXPECT_TRUE(t.contains(QStringLiteral("Página %1 de 3").arg(i + 1)));
        // Lines 1-13, 14-26, 27; the totals only on the last page.
        EXPECT_EQ(t.contains(QStringLiteral("Itens")), i == 2);
        EXPECT_EQ(t.contains(QStringLiteral("Total: ")), i == 2);
        EXPECT_EQ(t.contains(QStringLiteral("Recebemos de ACOUGUE DO COMPROVANTE LTDA (11.222.333/0001-44) a importância de R$ ")), true);
    }
    // 27 lines of 2 x (10.5 + n) kg at 3.33 each: the exact sum of the rounded lines.
    EXPECT_TRUE(pg[2].join(u'\n').contains(QStringLiteral("Total: 2.202,93"))) << pg[2].join(u'\n').toStdString();
    // The receipt filed its order under key 13.
    EXPECT_EQ(db().scalar("SELECT string_agg(DISTINCT CAST(numero AS text), ',') FROM velmo.clausula_in WHERE chave = 13").toString(), "152801");
    // A later print is the second copy from its first page.
    p.imprimeComprovante(13, false);
    // The first print labelled page 1 as the first copy, so the same page has to carry the other
    // label now. Both labels are checked, since a page showing the two of them would pass the
    // first check alone.
    EXPECT_TRUE(r.TextosDaPagina(0).join(u'\n').contains(QStringLiteral("2a. Via")));
    EXPECT_FALSE(r.TextosDaPagina(0).join(u'\n').contains(QStringLiteral("1a. Via")));
}

// The batches sold print on a page of their own after the receipts, only for companies that ask
// for them and only when there are any; that page carries no payment acknowledgement.
TEST_F(ComprovanteCartaFrete, TheTraceabilityOfTheOrdersBatchesFollowsOnItsOwnPage) {
    // The items of note 152902 weigh 5 kg each, but their batches weigh 12.345 and 10 kg. The
    // amounts expected on the traceability page, 123,45 and 100,00, therefore prove that it
    // multiplies the batch weight by the item's price of 10.
    db().exec("INSERT INTO velmo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, id_lote, peso, data_producao) "
              "VALUES (1529001, 15210001, 778899, 12.345, DATE '2026-12-10'), (1529002, 15210002, 778900, 10, DATE '2026-12-11')");
    auto& p = painel();
    auto& r = p.relatorios().ppComprovante;
    struct Caso {
        int parametro;
        int paginas;
    };
    // The batches exist in both passes, so the setting alone makes the second page appear. One
    // panel serves both passes, which also shows that the setting is read again at each print.
    for (const Caso c : {Caso{0, 1}, Caso{1, 2}}) {
        SCOPED_TRACE(c.parametro);
        db().exec("UPDATE velmo_ven.parametros SET imp_rastreab_comprov_entrega = :p WHERE codigo_empresa = :e",
                  {{"p", c.parametro}, {"e", kEmpresaComprovante}});
        naChave(1, {152902});
        velmo::LimpaClausulaIn(13);
        p.imprimeComprovante(13, false);
        ASSERT_EQ(r.TotalPaginas(), c.paginas);
        EXPECT_TRUE(r.TextosDaPagina(0).join(u'\n').contains(QStringLiteral("Recebemos de ")));
        // With the setting at 0 there is no page 1 to read.
        if (c.paginas < 2) continue;
        const QString t = r.TextosDaPagina(1).join(u'\n');
        EXPECT_TRUE(t.contains(QStringLiteral("RASTREABILIDADE")));
        // 12.345 kg at 10.00 and 10 kg at 10.00.
        EXPECT_TRUE(t.contains(QStringLiteral("778899 10/12/2026 COSTELA 12,345 10,00 15292 NFe 15292 123,45"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("100,00")));
        EXPECT_FALSE(t.contains(QStringLiteral("Recebemos de ")));
    }
}

TEST_F(ComprovanteCartaFrete, TheReceiptButtonStopsOnBlockedNotesAndOtherwisePrintsReceiptsThenStubs) {
    auto& p = painel();
    // The addresses of the two reports are taken so that the previews can be told apart by
    // identity; `vistos` collects them in the order they open.
    platform::print::Relatorio* canhotos = &p.relatorios().ppCanhotos;
    platform::print::Relatorio* comprovantes = &p.relatorios().ppComprovante;
    std::vector<platform::print::Relatorio*> vistos;
    // An unauthorised note of an ordinary category: the shortened warning and nothing printed.
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        auto& q = static_cast<TF_eDoc_Nativo&>(f);
        q.btnComprovantePy->Click();
        q.Close();
    });
    // The warning names the note by its document number, 15293, and not by the id 152903 under
    // which the panel was opened.
    script.Expect("MessageDlg", QStringLiteral("Os Documentos 15293 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"),
                  int(mrOk));
    p.gerenciarNFe(152903);
    // This part of the message speaks of other notes, and here a single note was selected.
    EXPECT_FALSE(script.shown.back().text.contains(QStringLiteral("OS outros")));
    EXPECT_EQ(script.shown.back().icon, "warning");

    // An unauthorised note without fiscal validity prints: both boxes, preview; receipts first.
    // Unticking both keeps the dialog open with its warning.
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        auto& q = static_cast<TF_eDoc_Nativo&>(f);
        q.btnComprovantePy->Click();
        q.Close();
    });
    script.ExpectModal("F_eDoc_Impressao_Comprovantes", [&](Form& f) {
        auto& d = static_cast<edoc::TF_eDoc_Impressao_Comprovantes&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Impressão Comprovantes"));
        EXPECT_TRUE(d.cbxComprovanteEntrega->Checked());
        EXPECT_TRUE(d.cbxRelacaoCanhotos->Checked());
        // Press toggles a box. With both unticked the first click on B_Visualiza brings the
        // warning and leaves the dialog open; ticking them again lets the second click go through
        // to the previews.
        d.cbxComprovanteEntrega->Press();
        d.cbxRelacaoCanhotos->Press();
        d.B_Visualiza->Click();
        EXPECT_TRUE(d.isVisible());
        d.cbxComprovanteEntrega->Press();
        d.cbxRelacaoCanhotos->Press();
        d.B_Visualiza->Click();
    });
    // Queued after the dialog, because the message appears from within that dialog's handler.
    script.Expect("MessageDlg", QStringLiteral("Não foi selecionado uma opção para impressão!"), int(mrOk));
    const auto preview = [&](Form& f) {
        auto& v = static_cast<velmo::TF_Preview&>(f);
        vistos.push_back(v.ppViewer1->relatorio());
        // The second preview is the stub list. It must show document number 15291, although the
        // receipts printed just before it left an order id under key 13.
        if (vistos.size() == 2) {
            // The stub list reads key 13 as the receipts left it, replaced by the notes.
            EXPECT_TRUE(v.ppViewer1->relatorio()->TextosDaPagina(0).join(u'\n').contains(QStringLiteral("No. 15291")));
        }
        v.B_Sair->Click();
    };
    script.ExpectModal("F_Preview", preview);
    script.ExpectModal("F_Preview", preview);
    p.gerenciarNFe(152901);
    // The two elements are read by index next, so a missing preview has to end the test here.
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(vistos[0], comprovantes);
    EXPECT_EQ(vistos[1], canhotos);
    // After a receipt alone, key 13 holds the order, 152801; after the stubs it holds the note,
    // 152901. Code that reads key 13 has to know which of the two prints ran last.
    EXPECT_EQ(db().scalar("SELECT string_agg(DISTINCT CAST(numero AS text), ',') FROM velmo.clausula_in WHERE chave = 13").toString(), "152901");

    // Leaving the dialog any other way prints nothing.
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        auto& q = static_cast<TF_eDoc_Nativo&>(f);
        q.btnComprovantePy->Click();
        q.Close();
    });
    script.ExpectModal("F_eDoc_Impressao_Comprovantes", [&](Form& f) { f.Close(); });
    p.gerenciarNFe(152902);
    EXPECT_EQ(vistos.size(), 2u);

    // A print that cannot start is told, not swallowed.
    QStringList erros;
    // The handler set on the next line refers to the local list `erros`, so the old one must be
    // back before this test ends. It is restored right after the print.
    const auto antes = Application::Instance().OnException;
    Application::Instance().OnException = [&erros](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    p.relatorios().impressora.setOutputFileName(QStringLiteral("/nao/existe/comprovante.pdf"));
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        auto& q = static_cast<TF_eDoc_Nativo&>(f);
        q.btnComprovantePy->Press();
        q.Close();
    });
    script.ExpectModal("F_eDoc_Impressao_Comprovantes", [&](Form& f) {
        auto& d = static_cast<edoc::TF_eDoc_Impressao_Comprovantes&>(f);
        // The stubs are unticked so that a single report tries to start, which is why exactly one
        // error is expected below.
        d.cbxRelacaoCanhotos->Press();
        d.B_Imprime->Click();
    });
    p.gerenciarNFe(152902);
    Application::Instance().OnException = antes;
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0], QStringLiteral("Não foi possível iniciar a impressão do relatório."));
}

TEST_F(ComprovanteCartaFrete, TheCTeConferenceSheetLabelCountsTheCTeOfOnePreviewWithTheirDocumentsAndTariff) {
    cartas();
    // The two components add up to 150, the value the tariff is worked out from.
    db().exec("INSERT INTO velmo_fis.cte_servico_componente (id_cte_servico_componente, id_cte, codigo_material, valor) "
              "VALUES (152911, 152911, 'FRT936001', 100), (152912, 152911, 'FRT936002', 50)");
    // The tariff is a sum over the loads that count: 3000 under unit 01 makes 3 thousands, 150 / 3
    // = 50; 10 boxes under unit 02 give 150 / 10 = 15; together 65,00. The row of unit 03 and the
    // one with quantity 0 are there to be passed over, and the latter would otherwise be a
    // division by zero.
    db().exec("INSERT INTO velmo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade) "
              "VALUES (152911, 152911, '01', 'PESO', 3000), (152912, 152911, '02', 'CAIXAS', 10), (152913, 152911, '03', 'UN', 7), "
              "(152914, 152911, '02', 'VAZIO', 0)");
    // A third party's vehicle with its owner and the driver: the carrier band of that CT-e.
    db().exec("INSERT INTO velmo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_propriedade, proprietario_nome, "
              "proprietario_documento, proprietario_rntrc) VALUES (152911, 152911, 'ABC1D23', 'PR', 'T', 'TRANSPORTES AGREGADOS', "
              "'22333444000155', '12345678')");
    db().exec("INSERT INTO velmo_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES (152911, 152911, 'JOSE MOTORISTA', '12345678909')");
    auto& p = painel();
    QStringList folhas;
    QString primeira;
    const auto preview = [&](Form& f) {
        auto& v = static_cast<velmo::TF_Preview&>(f);
        auto* r = v.ppViewer1->relatorio();
        // Only the first page of the first preview is kept for the text checks; the sheet labels
        // are gathered from every page of both previews.
        if (primeira.isEmpty()) primeira = r->TextosDaPagina(0).join(u'\n');
        for (int i = 0; i < r->TotalPaginas(); ++i)
            for (const QString& l : r->TextosDaPagina(i))
                if (l.contains(QStringLiteral("Folha"))) folhas << l.section(u' ', -1);
        v.B_Sair->Click();
    };
    script.ExpectModal("F_Preview", preview);
    script.ExpectModal("F_Preview", preview);
    // The two calls below share this counter, and setting it to 0 starts a new preview. If it were
    // set again between them, the manual CT-e would come out as 1/1 instead of 1/3.
    p.vFolhaDacte = 0;
    // The ordinary CT-e are listed under key 5 and the manual ones under key 25; the flag passed
    // to previewDacteConferencia says which report is run.
    naChave(5, {152911, 152912});
    p.previewDacteConferencia(false);
    // The manual CT-e's report goes on counting within the same preview.
    naChave(25, {152913});
    p.previewDacteConferencia(true);
    EXPECT_EQ(folhas, (QStringList{"1/1", "1/2", "1/3"}));
    // Components, then the tariff: 150 / (3000 / 1000) + 150 / 10; the other units and a
    // quantity of 0 count nothing.
    EXPECT_TRUE(primeira.contains(QStringLiteral("FRETE PESO 100,00\nPEDAGIO 50,00\nTARIFA 65,00"))) << primeira.toStdString();
    // A document with an access key shows the key and its number filled up to nine digits; one
    // without a key shows series and number, as in 2/88.
    EXPECT_TRUE(primeira.contains(QStringLiteral("NFe CHAVE: 41261211222333000144550010000152921000152920 NF 000015292")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("NF 2/88")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("Valor da carga: 5.000,00")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("Transportador\nPlaca: ABC1D23 PR TRANSPORTES AGREGADOS CNPJ/CPF: 22333444000155 RNTRC: 12345678\n"
                                                 "Motorista: JOSE MOTORISTA CPF: 12345678909")))
        << primeira.toStdString();
}

// Five runs over the same letters, in which the emission records of one run decide what the next
// one does: a failed print, a first print, a reprint as draft, a reprint for real, and a reprint
// by a user who is not listed. The order of the runs cannot be changed.
TEST_F(ComprovanteCartaFrete, FreightLettersPrintOnceSkipTypingCTeAndAreReprintedOnlyByListedUsers) {
    cartas();
    // CT-e 702 stays in typing for the whole test, so each run shows this warning and has to queue
    // it again.
    const auto avisoDigitacao = [this] {
        script.Expect("MessageDlg", QStringLiteral("O CT-e 702 Não esta com situação Autorizada! Por favor Verifique."), int(mrOk));
    };
    // A letter that did not print is still a first print.
    naAbaCTe(
        [&](TF_eDoc_Nativo& q) {
            q.relatorios().impressora.setOutputFileName(QStringLiteral("/nao/existe/carta.pdf"));
            EXPECT_THROW(q.imprimeCartaFrete(true), std::exception);
            // The print button must come back even when the print throws, or the user could not
            // try again.
            EXPECT_TRUE(q.btnImprime->isEnabled());
        },
        avisoDigitacao);
    // The emission is recorded only once the print has gone through; a record left by the failed
    // attempt would turn the next run into a reprint.
    EXPECT_EQ(emissoes(15291), 0);
    EXPECT_EQ(emissoes(15293), 0);
    QString primeira;
    // The typing CT-e of normal emission is named and skipped; the FS-DA one and the authorised
    // one print; the own fleet and the CT-e without a letter give nothing.
    naAbaCTe(
        [&](TF_eDoc_Nativo& q) {
            q.imprimeCartaFrete(true);
            auto& rel = q.relatorios().ppCartaFrete;
            ASSERT_EQ(rel.TotalPaginas(), 2);
            primeira = rel.TextosDaPagina(0).join(u'\n');
            // The letter number is the CT-e number 703 behind a 1, filled with zeros to thirteen
            // digits.
            EXPECT_TRUE(rel.TextosDaPagina(1).join(u'\n').contains(QStringLiteral("0000000001703")));
            EXPECT_TRUE(q.btnImprime->isEnabled());
            EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("impressora.pdf"))));
        },
        avisoDigitacao);
    EXPECT_EQ(script.shown.back().icon, "warning");
    EXPECT_TRUE(primeira.contains(QStringLiteral("Nº 0000000001701"))) << primeira.toStdString();
    // 1000 - 33.33 - 4.44 - 100.10 - 22.22 - 5.55 - 1.11
    EXPECT_TRUE(primeira.contains(QStringLiteral("833,25")));
    // The letter joins the numbers of the CT-e's documents with a comma, the one with an access
    // key again filled to nine digits.
    EXPECT_TRUE(primeira.contains(QStringLiteral("Notas fiscais: 000015292,88")));
    EXPECT_FALSE(primeira.contains(QStringLiteral("Sem Valor")));
    EXPECT_EQ(emissoes(15291), 1);
    EXPECT_EQ(emissoes(15292), 0);
    EXPECT_EQ(emissoes(15293), 1);
    // The own fleet's letter was neither printed nor recorded, so the later runs do not ask about
    // it either.
    EXPECT_EQ(emissoes(15294), 0);

    // Again, with a letter new on CT-e 705: it prints first, then the reprints are asked once;
    // kept as drafts they are not recorded.
    db().exec("INSERT INTO velmo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade, total_subcontratacao) "
              "VALUES (15295, 152915, 152902, 300)");
    QString pergunta;
    naAbaCTe(
        [&](TF_eDoc_Nativo& q) {
            q.imprimeCartaFrete(true);
            // By now the report holds the reprints, which ran after the new letter. A page carries
            // three copies of a letter, and each of them must have the draft mark.
            EXPECT_EQ(q.relatorios().ppCartaFrete.TextosDaPagina(0).join(u'\n').count(QStringLiteral("Sem Valor")), 3);
        },
        [&] {
            avisoDigitacao();
            script.ExpectModal("F_ReimpressaoCartaFrete", [&](Form& f) {
                pergunta = f.Find<Label>(QStringLiteral("lblPergunta"))->text();
                EXPECT_EQ(f.windowTitle(), QStringLiteral("Reimpressão de Carta frete"));
                EXPECT_TRUE(f.Find<CheckBox>(QStringLiteral("chkRascunho"))->Checked());
                f.Find<Button>(QStringLiteral("btnSim"))->Click();
            });
        });
    // Both letters printed before come in a single question; the new one, 1705, is not in it.
    EXPECT_EQ(pergunta, QStringLiteral("Carta Frete  Nº [1701, 1703] já impressa.\rDeseja reimprimir?"));
    EXPECT_EQ(emissoes(15291), 1);
    // The new letter counts as printed, although the reprints of the same run were only drafts.
    EXPECT_EQ(emissoes(15295), 1);

    // Without the draft box: a new emission of each; shown on screen.
    naAbaCTe([&](TF_eDoc_Nativo& q) { q.imprimeCartaFrete(false); },
             [&] {
                 avisoDigitacao();
                 script.ExpectModal("F_ReimpressaoCartaFrete", [&](Form& f) {
                     // Takes the tick off the draft box, which is on when the dialog opens.
                     f.Find<CheckBox>(QStringLiteral("chkRascunho"))->Press();
                     f.Find<Button>(QStringLiteral("btnSim"))->Click();
                 });
                 script.ExpectModal("F_Preview", [&](Form& f) { static_cast<velmo::TF_Preview&>(f).B_Sair->Click(); });
             });
    // Showing the letters on screen counts as an emission as well, so the counts rise from 1 to 2
    // although nothing went to the printer.
    EXPECT_EQ(emissoes(15291), 2);
    EXPECT_EQ(emissoes(15293), 2);

    // A user not listed gets, without a question, copies of no value, not recorded.
    db().exec("DELETE FROM velmo_fis.parametros_usuario_2via");
    naAbaCTe(
        [&](TF_eDoc_Nativo& q) {
            q.imprimeCartaFrete(true);
            auto& rel = q.relatorios().ppCartaFrete;
            // The letters of 701, 703 and 705 come out together, since all three have been printed
            // before.
            ASSERT_EQ(rel.TotalPaginas(), 3);
            for (int pg = 0; pg < 3; ++pg) EXPECT_EQ(rel.TextosDaPagina(pg).join(u'\n').count(QStringLiteral("Sem Valor")), 3) << pg;
        },
        avisoDigitacao);
    // Still 2, as after the run before: copies of no value leave no record.
    EXPECT_EQ(emissoes(15291), 2);
    EXPECT_EQ(emissoes(15295), 2);
}

// The notices follow the letter's CIOT; a company under the header rule shows its block only on
// road-transport contracts, and never the title.
TEST_F(ComprovanteCartaFrete, TheLetterTextsFollowTheCIOTAndTheIssuersHeaderRule) {
    cartas();
    db().exec("UPDATE velmo_fis.cte SET numero_documento = 234 WHERE id_cte = 152911");
    // The name is read from the demo data instead of being written here, and its occurrences on
    // the page are counted below.
    const QString emitente =
        db().scalar("SELECT razao_social FROM velmo_fis.empresa WHERE codigo_empresa = :e", {{"e", kEmpresaComprovante}}).toString();
    // An empty name would match at every position of the text and make the counts meaningless.
    ASSERT_FALSE(emitente.isEmpty());
    // Each case pairs a CIOT with the header rule. `vezesEmitente` is the number of copies on the
    // page that show the issuer: 3 without the rule, still 3 under the rule when there is a CIOT,
    // and 0 under the rule without one. `titulo` says whether the title text may appear at all.
    struct Caso {
        const char* ciot;
        int regra;
        int vezesEmitente;
        bool titulo;
        const char* tituloTexto;
        bool rodoviario;
        const char* gabarito;
    } casos[] = {
        {"", 0, 3, true, "CARTA FRETE", false, nullptr},
        {"123456789012", 0, 3, true, "CONTRATO DE TRANSPORTES", true, nullptr},
        {"123456789012", 1, 3, false, "CONTRATO DE TRANSPORTES", true, "edoc/carta_frete_ciot_sem_cabecalho.txt"},
        {"", 1, 0, false, "CARTA FRETE", false, "edoc/carta_frete_sem_ciot_sem_cabecalho.txt"},
    };
    // The letters' "Emitido por" is the session user's employee: none here, whatever an earlier
    // test of the process committed.
    db().exec("DELETE FROM velmo_rh.funcionario WHERE upper(username) = upper(session_user)");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ciot) + " regra " + std::to_string(c.regra));
        // Makes each pass a first print. With the record of the pass before, the reprint question
        // would open without being expected.
        db().exec("DELETE FROM velmo_fis.cte_carta_frete_emissao");
        // The empty text of the cases becomes NULL in the column, which stands for a letter
        // without a CIOT.
        db().exec("UPDATE velmo_fis.cte_carta_frete SET registro_ciot = NULLIF(:c, '') WHERE sequencial_carta_frete = 15291",
                  {{"c", QString::fromLatin1(c.ciot)}});
        db().exec("UPDATE velmo_ven.parametros SET retirar_cabecalho_carta_frete = :r WHERE codigo_empresa = :e",
                  {{"r", c.regra}, {"e", kEmpresaComprovante}});
        QString pagina;
        naAbaCTe(
            [&](TF_eDoc_Nativo& q) {
                q.imprimeCartaFrete(true);
                pagina = q.relatorios().ppCartaFrete.TextosDaPagina(0).join(u'\n');
            },
            [this] { script.Expect("MessageDlg", QStringLiteral("O CT-e 702 Não esta com situação Autorizada! Por favor Verifique."), int(mrOk)); });
        if (c.gabarito) gabarito::Confere(QString::fromLatin1(c.gabarito), pagina.toUtf8() + '\n');
        EXPECT_TRUE(pagina.contains(QStringLiteral("Nº 0000000001234"))) << pagina.toStdString();
        EXPECT_EQ(pagina.count(emitente), c.vezesEmitente) << pagina.toStdString();
        EXPECT_EQ(pagina.count(QStringLiteral("ADIANTAMENTO DE FRETE")), c.vezesEmitente);
        // The issuer's labels, on each copy that shows the issuer.
        for (const char* rotulo : {"Inscr. Estadual:", "Endereço:"})
            EXPECT_EQ(pagina.count(QString::fromUtf8(rotulo)), c.vezesEmitente) << rotulo;
        EXPECT_EQ(pagina.contains(QString::fromLatin1(c.tituloTexto)), c.titulo);
        // The road-transport wording needs both a CIOT and the issuer's block.
        EXPECT_EQ(pagina.contains(QStringLiteral("RODOVIÁRIO DE BENS")), c.rodoviario && c.vezesEmitente > 0);
        EXPECT_FALSE(pagina.contains(QStringLiteral("Sem Valor")));
        // Looks at the first character of the text, so the cases without a CIOT take the other
        // branch.
        if (*c.ciot) {
            EXPECT_EQ(pagina.count(QStringLiteral("REGISTRO NO CIOT: 123456789012")), 3);
            EXPECT_EQ(pagina.count(QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS")), 3);
        } else {
            // Without a CIOT these lines belong to one of the three copies and are expected once,
            // while the heading that calls for attention stands on all three.
            for (const char* t : {"NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,", "PLACA E DADOS DO MOTORISTA",
                                  "NÃO VALE PARA RECEBIMENTO DE FRETE", "VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS",
                                  "EM ATÉ 10 DIAS DA EMISSÃO"})
                EXPECT_EQ(pagina.count(QString::fromUtf8(t)), 1) << t;
            EXPECT_EQ(pagina.count(QStringLiteral("A T E N Ç Ã O")), 3);
        }
    }
}

// The supply orders of the trips of the ticked CT-e: one an order, the dividing line after the
// first and the third, the quantity as the tank filled or litres; a manual CT-e category, a
// cancelled order and one entered as a purchase give none.
TEST_F(ComprovanteCartaFrete, TheTripSupplyOrdersPrintOnePerOrderWithTheLineAfterTheOddOnes) {
    db().exec("INSERT INTO velmo_ven.entidade (id_entidade, nome, cpf_cnpj, inscricao_estadual, endereco, numero, bairro, cidade, uf, telefone, "
              "tipo_pessoa) VALUES (197201, 'FRIGORIFICO EMITENTE', '11222333000181', '9012345678', 'RUA DO FRIGO', '50', 'CENTRO', "
              "'LONDRINA', 'PR', '(43) 3333-4444', 'J'), (197202, 'POSTO DA ESTRADA', NULL, NULL, NULL, NULL, NULL, 'CAMBE', 'PR', NULL, 'J'), "
              "(197203, 'GERENTE DA FROTA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'F')");
    // The supplier's own name and that of its entity differ by the LTDA, so the sheet shows which
    // one it takes: the name from here, the city from the entity.
    db().exec("INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (197201, 197202, 'POSTO DA ESTRADA LTDA')");
    db().exec("INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, cpf) VALUES (197201, 'JOAO MOTORISTA', '12345678901'), "
              "(197202, 'PEDRO SEGUNDO', '98765432100')");
    db().exec("INSERT INTO velmo_fro.equipamento (codigo_equipamento, numero_placa) VALUES (197201, 'ABC1D23')");
    db().exec("INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (197201, 'NORMAL', 0), (197202, 'MANUAL', 1)");
    db().exec("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente, codigo_veiculo) VALUES "
              "(197201, :e, 197201, 197201), (197202, :e, 197201, 197201)", {{"e", kEmpresaComprovante}});
    // The rows go in with the higher id first. The order must name JOAO, whose row has the lower
    // id, so a query that relied on the order of insertion would print PEDRO.
    db().exec("INSERT INTO velmo_fis.cte_viagem_motorista (id_cte_viagem_motorista, id_cte_viagem, codigo_funcionario) VALUES "
              "(197202, 197201, 197202), (197201, 197201, 197201)");
    // This test does not call cartas(); of the five ids naAbaCTe lists, only these two exist. The
    // second one belongs to the manual category and is the only CT-e of trip 197202, which keeps
    // order 16 out.
    db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, serie, tipo_cte, forma_emissao, "
              "id_categoria_cte) VALUES (152911, 197201, :e, 'A', 1, 701, '1', 0, 1, 197201), (152912, 197202, :e, 'A', 1, 702, '1', 0, 1, 197202)",
              {{"e", kEmpresaComprovante}});
    db().exec("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada) VALUES (197201)");
    // Orders 11, 12 and 13 are the ones to print: a full tank, 300 litres and 45.5 litres. Order
    // 14 has a cancellation date, 15 points to the purchase note above, and 16 hangs on the manual
    // CT-e's trip.
    db().exec("INSERT INTO velmo_fis.cte_viagem_abastecimento (codigo_ordem_abastecimento, id_cte_viagem, codigo_fornecedor, completar_tanque, "
              "quantidade, id_entidade_gerente, data_cancelamento, sequencial_nota_entrada) VALUES "
              "(11, 197201, 197201, 1, NULL, 197203, NULL, NULL), (12, 197201, 197201, 0, 300, 197203, NULL, NULL), "
              "(13, 197201, 197201, 0, 45.5, NULL, NULL, NULL), (14, 197201, 197201, 0, 10, NULL, TIMESTAMP '2026-12-01 10:00:00', NULL), "
              "(15, 197201, 197201, 0, 10, NULL, NULL, 197201), (16, 197202, 197201, 1, NULL, NULL, NULL, NULL)");
    QStringList sequencia;
    QString texto;
    naAbaCTe([&](TF_eDoc_Nativo& q) {
        // The supply report has a printer of its own, so the PDF set up in painel() does not cover
        // it.
        auto& ab = edoc::RelatorioAbastecimento::de(q);
        ab.impressora.setOutputFormat(QPrinter::PdfFormat);
        ab.impressora.setOutputFileName(pasta.filePath(QStringLiteral("abastecimento.pdf")));
        q.previewAbastecimentoViagem(true);
        auto& r = ab.ppRViagemAbastecimento;
        for (int pg = 0; pg < r.TotalPaginas(); ++pg) {
            texto += r.TextosDaPagina(pg).join(u'\n') + u'\n';
            std::vector<const platform::print::ItemPagina*> itens;
            // Keeps the drawn lines and the order numbers, which print with five digits such as
            // 00011, and drops the other texts of the page.
            for (const auto& it : r.Paginas()[size_t(pg)].itens)
                if (it.tipo == platform::print::ItemPagina::Linha || it.texto.startsWith(QStringLiteral("000"))) itens.push_back(&it);
            // Sorted by height on the page, because the position of the dividing line between the
            // orders is what is being tested, not the order in which the items were added. Items
            // at the same height keep their order.
            std::stable_sort(itens.begin(), itens.end(), [](auto* a, auto* b) { return a->r.top() < b->r.top(); });
            for (auto* it : itens) sequencia << (it->tipo == platform::print::ItemPagina::Linha ? QStringLiteral("linha") : it->texto);
        }
        EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("abastecimento.pdf"))));
    });
    // A line follows the first and the third order and none follows the second.
    EXPECT_EQ(sequencia, (QStringList{"00011", "linha", "00012", "00013", "linha"}));
    // The pages as printed, the run's date and time masked.
    QString pagina = texto;
    // Matches a date alone or with hours and minutes, the seconds being optional; without the mask
    // the stored sample would differ at each run.
    pagina.replace(QRegularExpression(QStringLiteral("\\d{2}/\\d{2}/\\d{4}( \\d{2}:\\d{2}(:\\d{2})?)?")), QStringLiteral("<DATA>"));
    gabarito::Confere(QStringLiteral("edoc/ordens_abastecimento.txt"), pagina.toUtf8());
    for (const char* t : {"ORDEM DE ABASTECIMENTO", "COMPLETAR O TANQUE", "300 LITROS", "45,5 LITROS", "POSTO DA ESTRADA LTDA", "CAMBE - PR",
                          "ABC1D23", "JOAO MOTORISTA", "123.456.789-01", "Motorista: JOAO MOTORISTA", "CPF: 123.456.789-01",
                          "GERENTE DA FROTA", "CNPJ: 11.222.333/0001-81 Insc. Estadual: ", "RUA DO FRIGO, 50, CENTRO, LONDRINA - PR.",
                          "Fone: (43) 3333-4444"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // The trip has two drivers, and the order names one of them.
    EXPECT_FALSE(texto.contains(QStringLiteral("PEDRO SEGUNDO")));

    // An order marked cancelled by its user alone is cancelled too; the manual CT-e's order is
    // all that is left, and that is nothing to print.
    db().exec("UPDATE velmo_fis.cte_viagem_abastecimento SET usuario_cancelamento = 'X' WHERE id_cte_viagem = 197201");
    naAbaCTe([&](TF_eDoc_Nativo& q) { q.previewAbastecimentoViagem(false); },
             [this] { script.Expect("MessageDlg", QStringLiteral("Não foi Encontrado Dados para a Impressão!"), int(mrOk)); });
}

// The titles of the notes under key 9 are settled when none is open, also when there are none.
TEST_F(ComprovanteCartaFrete, TitlesAreSettledWhenNoTitleOfTheNotesIsOpen) {
    naChave(9, {152901});
    // No title is linked to the note yet, and an empty set counts as settled.
    EXPECT_TRUE(edoc::titulosReceberBaixados());
    // Borrows an open title from the demo data. With none open, max() is NULL and the number
    // becomes 0, which the next line turns into a clear failure instead of a wrong link.
    const long long titulo = db().scalar("SELECT max(sequencial_titulo_receber) FROM velmo_fin.titulo_receber WHERE data_baixa IS NULL").toLongLong();
    ASSERT_GT(titulo, 0);
    db().exec("INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (:t, 152901)",
              {{"t", titulo}});
    // The link alone changes the answer, as the title was open before it was tied to the note.
    EXPECT_FALSE(edoc::titulosReceberBaixados());
    db().exec("UPDATE velmo_fin.titulo_receber SET data_baixa = TIMESTAMP '2026-12-18 12:00:00' WHERE sequencial_titulo_receber = :t", {{"t", titulo}});
    EXPECT_TRUE(edoc::titulosReceberBaixados());
}
