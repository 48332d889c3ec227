// The document-server panel on the demo's CT-e of company 2 (trip 988001: 988001 for note 117 of
// load 10, and its complement 988002): the stand-alone and trip entries, the ticks and the
// selection, the CT-e modes, the trip tab that follows the load list, the tab set-up, the undo of
// CT-e billing, the observations, the state writers and the database half of cancellations.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTableView>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_eDocObservacao.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"
#include "fixtures/Aba.h"

using namespace platform::ui;
using edoc::F_eDoc;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;

namespace {

// The demo's trip and its first CT-e share the number 988001, so the two names keep apart which
// table an id is meant for. The load's 10 and the trip's 988001 both go in under key 14, and the
// entry called afterwards decides how that key is read.
constexpr long long kViagemDemo = 988001, kCTeDemo = 988001, kComplementoDemo = 988002, kRomaneioDemo = 10;

// The captions the grid shows, in order.
QStringList titulosCTe(Grid& g) {
    // Hidden columns are skipped, so the expected lists hold just what the user sees. The tick
    // column has an empty caption and comes out as "".
    QStringList out;
    QAbstractItemModel* m = g.View()->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (!g.View()->isColumnHidden(c)) out << m->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Gives one "document=tick" text per displayed row, such as "8801=1", in the grid's own order. A
// single comparison therefore checks which CT-e are listed, how they are sorted and which are
// ticked.
QStringList marcasCTe(Grid& g) {
    QStringList out;
    for (int r = 0; r < g.ViewRowCount(); ++r) out << g.ViewText(r, QStringLiteral("NUMERO_DOCUMENTO")) + u'=' + g.ViewText(r, QStringLiteral("SEL"));
    return out;
}

}  // namespace

// Gives each test a fake document server, a panel for company 2 and a list of the exceptions that
// reached the application handler. Tests that expect no failure end by checking that this list is
// empty.
class PainelServidorCTe : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        invoicing::RegistraEDocObservacao();
        // The server has to exist before the update below, because its port goes into company 2's
        // parameters, and that is the company painel() creates the panel for.
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2", {{"p", servidor->porta()}});
        antesErro = Application::Instance().OnException;
        // An exception raised inside a button press ends here and not in the test body, so tests
        // read it from erros. The handler captures the fixture, which is why TearDown must put the
        // earlier one back.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    void TearDown() override {
        // The interface reference goes first. The form is then freed only if the global still
        // points to one, so a test that never created the panel passes through here too.
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
        billing::RegistraEDocInterface({});
        ScreenRegistry::Unregister(QStringLiteral("TF_eDocObservacao"));
        Application::Instance().OnException = antesErro;
        BibliotecaClonada::TearDown();
    }
    // Creates the panel and keeps its interface in referencia for the rest of the test. The form
    // itself is reached through the global F_eDoc, which the creation must have set.
    TF_eDoc& painel() {
        referencia = edoc::CreateEDocInterface(2);
        EXPECT_TRUE(F_eDoc.Assigned());
        return *F_eDoc;
    }
    bool existe(long long cte) { return db().scalar("SELECT count(*) FROM velmo_fis.cte WHERE id_cte = :c", {{"c", cte}}).toInt() == 1; }
    // The second argument is pasted into the SELECT as it stands, so a caller may pass an
    // expression as well as a column name, for instance "situacao || forma_emissao" to compare two
    // columns at once. The id alone is bound as a parameter.
    QString coluna(long long cte, const char* c) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_fis.cte WHERE id_cte = :c").arg(QString::fromLatin1(c)), {{"c", cte}})
            .toString();
    }
    // The panel on the demo's trip (key 14), driven while it shows.
    void naViagem(const std::function<void(TF_eDoc&)>& drive) {
        // The order matters: the key is emptied and filled before the entry reads it, and the
        // modal expectation is registered before gerenciarViagem shows the form. The drive
        // function runs while the form is showing, and Close then lets the entry return.
        auto& p = painel();
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, {kViagemDemo});
        bool visto = false;
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            visto = true;
            drive(static_cast<TF_eDoc&>(tela));
            tela.Close();
        });
        p.gerenciarViagem();
        // Without this check a panel that never opened would skip every expectation inside drive
        // and the test would still pass.
        EXPECT_TRUE(visto);
    }
    // Ties the right to the database session's own user, with the name in upper case. A test that
    // does not call this runs as a user without the right to undo billing.
    void permiteFaturarCTe() {
        db().exec("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, cte_permitir_faturar) "
                  "VALUES (988001, upper(session_user), 'Faturista', 1)");
    }

    std::unique_ptr<FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// No key is filled here, so each entry has nothing to manage. The stand-alone entry's warning
// differs from the trip's by the word "(Próprio)".
TEST_F(PainelServidorCTe, AnEmptyKeyWarnsAndShowsNoPanel) {
    auto& p = painel();
    const struct {
        const char* entrada;
        std::function<void()> abre;
        QString aviso;
    } casos[] = {
        {"CT-e", [&] { p.gerenciarCTe(); }, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")},
        {"trips", [&] { p.gerenciarViagem(); }, QStringLiteral("Nenhum documento eletrônico a ser gerenciado")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        // Emptied for each case, so that the count of one below means this entry gave its warning
        // and nothing more.
        script.shown.clear();
        script.Expect("MessageDlg", c.aviso, int(mrOk));
        c.abre();
        ASSERT_EQ(script.shown.size(), 1u);
        EXPECT_EQ(script.shown[0].text, c.aviso);
    }
}

TEST_F(PainelServidorCTe, TheTripEntryShowsItsCTeTickedWithTheCTeModesAndFsdaForbiddenMarked) {
    // With the parameter at 0 the FS-DA item stays in the list with "(Desabilitado)" added to its
    // caption. It is not removed, so the items after it keep their indexes.
    db().exec("UPDATE velmo_ven.parametros SET permite_contigencia_fsda = 0 WHERE codigo_empresa = 2");
    naViagem([&](TF_eDoc& t) {
        for (TabSheet* a : {t.TabSheetRomaneio, t.TabSheetNFe, t.TabSheetCTe, t.TabSheetMDFe, t.TabSheetNFSe, t.TabSheetOrdemCompra})
            EXPECT_FALSE(a->TabVisible());
        EXPECT_TRUE(t.TabSheetViagem->TabVisible());
        // The trip grid has the "Viagem" and "Cat" columns, where the stand-alone grid of the next
        // test has "Tipo Cte" instead.
        EXPECT_EQ(titulosCTe(*t.cxGridDBTViagem),
                  (QStringList{"", "Mod", "Esp", "Série", "Documento", "Viagem", "Situação", "Modo", "Cat", "Averbação", "Sit", "Destinatário",
                               "Razão Social", "Emissão", "Valor Total", "Usuário Criação", "Chave Acesso"}));
        EXPECT_EQ(marcasCTe(*t.cxGridDBTViagem), (QStringList{"8801=1", "8802=1"}));
        EXPECT_EQ(t.cxGridDBTViagem->ViewText(0, QStringLiteral("ID_CTE_VIAGEM")), "988001");
        EXPECT_EQ(t.cxGridDBTViagem->ViewText(0, QStringLiteral("VALOR_PRESTACAO_SERVICO_TOTAL")), "1.480,00");
        EXPECT_EQ(t.comboModo->Items(), (QStringList{"Normal", "FS-DA (Desabilitado)", "SVC-RS", "SVC-SP"}));
        EXPECT_EQ(t.LblDanfeDacte->text(), "DACTE");
        EXPECT_FALSE(t.btnComprovante->isVisible());
        EXPECT_TRUE(t.btnDesfazerFaturamentoCTe->isVisible());
        EXPECT_EQ(t.btnDesfazerFaturamentoCTe->text(), "Desfazer Manifestação");
        EXPECT_TRUE(t.abaCTeAtiva());
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(PainelServidorCTe, TheStandAloneListTicksOnlyTypingOrProcessingCTeOfAutomaticCategoriesAndTheSelectionKeepsThem) {
    db().exec("INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (988009, 'CT-E MANUAL', 1)");
    // Each added CT-e fails for one reason: 8803 is closed and of an automatic category but
    // authorised, 8804 is in typing but of the manual category 988009, and 8805 is in typing and
    // automatic but still open (fechado = 0).
    db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, id_categoria_cte, situacao, fechado, numero_documento, serie, "
              "tomador_papel) VALUES (988003, 988001, 2, 988001, 'A', 1, 8803, '2', 3), (988004, 988001, 2, 988009, 'D', 1, 8804, '2', 3), "
              "(988005, 988001, 2, 988001, 'D', 0, 8805, '2', 3)");
    auto& p = painel();
    // The stand-alone entry reads key 15, not the 14 of trips and loads. All five ids go in, so
    // whatever is missing from the grid was left out by the panel.
    velmo::LimpaClausulaIn(15);
    velmo::InsereClausulaInNumeros(15, {988001, 988002, 988003, 988004, 988005});
    bool visto = false;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        visto = true;
        EXPECT_EQ(t.pcDocumentos->ActivePage(), t.TabSheetCTe);
        EXPECT_FALSE(t.TabSheetViagem->TabVisible());
        EXPECT_EQ(titulosCTe(*t.cxGridDBTCTeAvulso),
                  (QStringList{"", "Mod", "Esp", "Série", "Documento", "Situação", "Modo", "Tipo Cte", "Averbação", "Sit", "Destinatário",
                               "Razão Social", "Emissão", "Valor Total", "Usuário Criação", "Chave Acesso"}));
        // The open CT-e is not listed; the authorised and the manual ones cannot be ticked.
        EXPECT_EQ(marcasCTe(*t.cxGridDBTCTeAvulso), (QStringList{"8801=1", "8802=1", "8803=0", "8804=0"}));
        EXPECT_EQ(t.cxGridDBTCTeAvulso->ViewText(1, QStringLiteral("DESCRICAO_TIPO_CTE")), "Complemento de Valores");
        // selecionarCTe writes the ids of the ticked rows under key 1 and returns the query over
        // them. Of the four rows listed, the two ticked ones come back, and the table is read
        // directly to confirm the same pair.
        platform::db::Query& s = *t.selecionarCTe();
        EXPECT_EQ(s.RecordCount(), 2);
        EXPECT_EQ(db().scalar("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) FROM velmo.clausula_in WHERE chave = 1").toString(),
                  "988001,988002");
        s.First();
        EXPECT_EQ(s.FieldByName("ID_NOTA_FISCAL").AsInteger(), 117);
        EXPECT_EQ(s.FieldByName("EMITENTE_RAZAO_SOCIAL").AsString(), "Distribuidora de Carnes Serra Azul Ltda");
        EXPECT_TRUE(s.FieldByName("LINHA_DIGITAVEL").IsNull());
        // The entity the e-mail goes to is the one of the payer's role.
        db().exec("INSERT INTO velmo_ven.entidade (id_entidade, nome) SELECT g, 'PARTE ' || g FROM generate_series(988010, 988012) g");
        // Gives the roles different entities, so that the id returned below shows which role was
        // followed.
        db().exec("UPDATE velmo_fis.cte SET expedidor_id_entidade = 988010, recebedor_id_entidade = 988011, tomador_id_entidade = 988012 "
                  "WHERE id_cte = 988001");
        // Pairs each payer role with the entity expected. Roles 1, 2 and 4 lead to the three
        // entities just stored, while 0 and 3 lead to ones the demo CT-e already has. With role 2,
        // for example, the answer is the recebedor, 988011.
        for (const auto& [papel, entidade] : {std::pair{0, 988001}, {1, 988010}, {2, 988011}, {3, 988002}, {4, 988012}}) {
            SCOPED_TRACE(papel);
            db().exec("UPDATE velmo_fis.cte SET tomador_papel = :p WHERE id_cte = 988001", {{"p", papel}});
            // The selection is made again for each role, because the role was changed in the
            // database after the previous query was read.
            platform::db::Query& q = *t.selecionarCTe();
            q.First();
            EXPECT_EQ(q.FieldByName("ID_ENTIDADE_EMAIL").AsInteger(), entidade);
        }
        // The emission form of each mode.
        for (const auto& [item, codigo] : {std::pair{-1, 1}, {0, 1}, {1, 5}, {2, 7}, {3, 8}}) {
            SCOPED_TRACE(item);
            t.comboModo->SetItemIndex(item);
            edoc::TFormaEmissao f;
            t.retornarFormaEmissaoCTe(f);
            EXPECT_EQ(f.codigo, codigo);
        }
        tela.Close();
    });
    p.gerenciarCTe();
    EXPECT_TRUE(visto);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(PainelServidorCTe, TheLoadListShowsTheLoadsTripTabOnceAndEachTabSetsItsButtons) {
    auto& p = painel();
    velmo::LimpaClausulaIn(14);
    // Key 14 again, but holding a load number this time, since gerenciarRomaneio is the entry
    // called below.
    velmo::InsereClausulaInNumeros(14, {kRomaneioDemo});
    bool visto = false;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        visto = true;
        EXPECT_EQ(t.pcDocumentos->ActivePage(), t.TabSheetRomaneio);
        ASSERT_TRUE(t.TabSheetViagem->TabVisible());
        // Trip 988070 rides the load too, with its paper CT first.
        EXPECT_EQ(marcasCTe(*t.cxGridDBTViagem), (QStringList{"8872=0", "8801=1", "8802=1", "8871=0", "8873=0", "8874=0"}));
        // The same load again reloads nothing; the trip tab reads it again when shown.
        db().exec("UPDATE velmo_fis.cte SET fechado = 0 WHERE id_cte = 988002");
        t.Q_Romaneio->First();
        EXPECT_EQ(t.cxGridDBTViagem->ViewRowCount(), 6);
        ASSERT_TRUE(testes::clicaAba(t.TabSheetViagem));
        EXPECT_EQ(marcasCTe(*t.cxGridDBTViagem), (QStringList{"8872=0", "8801=1", "8871=0", "8873=0", "8874=0"}));
        EXPECT_EQ(t.LblDanfeDacte->text(), "DACTE");
        // These three buttons are hidden on the trip tab. The first two are checked again on the
        // load tab below, where they must be back.
        for (QWidget* w : std::initializer_list<QWidget*>{t.btnComprovante, t.btnTermoCompromisso, t.btnEncerra}) EXPECT_FALSE(w->isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{t.btnDocumentos, t.btnPreview, t.btnExporta, t.btnInutiliza}) EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(t.comboModo->Items(), (QStringList{"Normal", "FS-DA", "SVC-RS", "SVC-SP"}));
        EXPECT_TRUE(t.abaCTeAtiva());
        QString xml;
        // The result runs from the opening cteProc tag to its closing one, so the "XML_PROC=" in
        // front and the element behind are both dropped. The load tab's check below does the same
        // with nfeProc.
        t.extrairXMLProc(QStringLiteral("XML_PROC=<cteProc versao=\"4.00\"><CTe/></cteProc><outro/>"), xml);
        EXPECT_EQ(xml, "<cteProc versao=\"4.00\"><CTe/></cteProc>");
        ASSERT_TRUE(testes::clicaAba(t.TabSheetRomaneio));
        EXPECT_EQ(t.LblDanfeDacte->text(), "DANFE");
        for (QWidget* w : std::initializer_list<QWidget*>{t.btnComprovante, t.btnTermoCompromisso, t.btnDocumentos}) EXPECT_TRUE(w->isVisible());
        // Only the first two modes are common to both kinds of tab. Index 2 is "SVC-AN" here and
        // "SVC-RS" on the trip tab, so an index has meaning only together with the active tab.
        EXPECT_EQ(t.comboModo->Items(), (QStringList{"Normal", "FS-DA", "SVC-AN", "EPEC"}));
        EXPECT_FALSE(t.abaCTeAtiva());
        t.extrairXMLProc(QStringLiteral("XML_PROC=<nfeProc><NFe/></nfeProc>lixo"), xml);
        EXPECT_EQ(xml, "<nfeProc><NFe/></nfeProc>");
        tela.Close();
    });
    p.gerenciarRomaneio();
    EXPECT_TRUE(visto);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(PainelServidorCTe, TheUndoOfCTeBillingNeedsTheRightAndStopsAtTheFailingCTeWithTheEarlierUndone) {
    const QString semPermissao = QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\" "
                                                "sub-aba \"CTe\". Por Favor Verifique!");
    const QString pergunta = QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?");
    // The complement has a receivable title: its undo is refused by the package.
    db().exec("INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, codigo_empresa) VALUES (988001, 988001, 95, 2)");
    db().exec("INSERT INTO velmo_fis.cte_titulo_receber (id_cte_titulo_receber, sequencial_titulo_receber, id_cte) VALUES (988001, 988001, 988002)");
    naViagem([&](TF_eDoc& t) {
        // The first press comes from a user without the right. One message is shown, the
        // confirmation is not reached and both CT-e remain.
        script.shown.clear();
        script.Expect("MessageDlg", semPermissao, int(mrOk));
        t.btnDesfazerFaturamentoCTe->Press();
        ASSERT_EQ(script.shown.size(), 1u);
        EXPECT_TRUE(existe(kCTeDemo) && existe(kComplementoDemo));
        // The right is granted while the panel is open and the next press already honours it, so
        // it is not fixed when the panel opens.
        permiteFaturarCTe();
        script.Expect("MessageDlg", pergunta, int(mrYes));
        t.btnDesfazerFaturamentoCTe->Press();
        // The first CT-e was undone before the second was refused, and the refusal arrives through
        // the application handler. No completion message is scripted, since the run stops at the
        // failure.
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros[0].contains(QStringLiteral("possui títulos a receber"))) << erros[0].toStdString();
        // A failed run must still leave the panel usable: the send button is enabled and the grid
        // has been read again, showing just the CT-e that remains.
        EXPECT_TRUE(t.btnEnvia->isEnabled());
        EXPECT_EQ(marcasCTe(*t.cxGridDBTViagem), QStringList{"8802=1"});
    });
    // Each CT-e's undo commits: the first stays undone.
    EXPECT_FALSE(existe(kCTeDemo));
    EXPECT_TRUE(existe(kComplementoDemo));
}

TEST_F(PainelServidorCTe, TheUndoOfALoadsCTeGoesThroughTheLoadVariant) {
    permiteFaturarCTe();
    auto& p = painel();
    velmo::LimpaClausulaIn(14);
    velmo::InsereClausulaInNumeros(14, {kRomaneioDemo});
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        ASSERT_TRUE(testes::clicaAba(t.TabSheetViagem));
        // The row is looked up by document number because the load's list also holds the other
        // trip's CT-e, and 8801 is not the first row. Unticking it leaves the complement as the
        // one CT-e to undo.
        for (int r = 0; r < t.cxGridDBTViagem->ViewRowCount(); ++r)
            if (t.cxGridDBTViagem->ViewText(r, QStringLiteral("NUMERO_DOCUMENTO")) == QLatin1String("8801"))
                t.cxGridDBTViagem->SetChecked(r, QStringLiteral("SEL"), false);
        // The two messages come in this order: the question before the undo, and the completion
        // notice once every selected CT-e has gone through.
        script.Expect("MessageDlg", QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Processamento Concluído!"), int(mrOk));
        t.btnDesfazerFaturamentoCTe->Press();
        // The load's note in typing ticked again.
        EXPECT_EQ(t.selecionarNFe()->RecordCount(), 1);
        tela.Close();
    });
    p.gerenciarRomaneio();
    // The unticked CT-e of the same trip must survive, which shows that the undo follows the ticks
    // and not the whole trip or load.
    EXPECT_TRUE(existe(kCTeDemo));
    EXPECT_FALSE(existe(kComplementoDemo));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(PainelServidorCTe, ObservationsOpenOnlyForTickedCTeAllInTypingAndAreStored) {
    db().exec("UPDATE velmo_fis.cte SET observacoes_gerais = 'Entregar pela manhã' WHERE id_cte = 988001");
    naViagem([&](TF_eDoc& t) {
        // In the second case both rows are ticked and the first is in typing, so one CT-e in
        // another state is enough to refuse the whole selection.
        const struct {
            const char* caso;
            bool primeira, segunda;
            const char* situacaoSegunda;
            QString recusa;
        } casos[] = {
            {"none ticked", false, false, "D", QStringLiteral("Selecione um conhecimento para prosseguir!")},
            {"one in processing", true, true, "P",
             QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!")},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            // The state is written straight to the database while the panel stays open, and the
            // refusal has to follow it.
            db().exec("UPDATE velmo_fis.cte SET situacao = :s WHERE id_cte = 988002", {{"s", QString::fromLatin1(c.situacaoSegunda)}});
            t.cxGridDBTViagem->SetChecked(0, QStringLiteral("SEL"), c.primeira);
            t.cxGridDBTViagem->SetChecked(1, QStringLiteral("SEL"), c.segunda);
            script.Expect("MessageDlg", c.recusa, int(mrOk));
            t.btnObservacoesViagem->Press();
        }
        // Back to typing, with the second row unticked, so the dialog opens for 988001 alone and
        // its memo shows the text stored at the start of the test.
        db().exec("UPDATE velmo_fis.cte SET situacao = 'D' WHERE id_cte = 988002");
        t.cxGridDBTViagem->SetChecked(1, QStringLiteral("SEL"), false);
        bool dialogo = false;
        script.ExpectModal("F_eDocObservacao", [&](Form& f) {
            dialogo = true;
            auto& d = static_cast<invoicing::TF_eDocObservacao&>(f);
            EXPECT_EQ(d.DBMemo1->Text(), "Entregar pela manhã");
            // The text is changed in the memo and saved with the dialog's own button. The check
            // after the panel closes reads the table, so it proves the text was stored and not
            // merely displayed.
            d.DBMemo1->setPlainText(QStringLiteral("Entregar pela manhã, doca 2"));
            d.B_Grava->Press();
        });
        t.btnObservacoesViagem->Press();
        EXPECT_TRUE(dialogo);
    });
    EXPECT_EQ(coluna(kCTeDemo, "observacoes_gerais"), "Entregar pela manhã, doca 2");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(PainelServidorCTe, TheStateWritersAndTheDatabaseHalfOfCancellations) {
    auto& p = painel();
    // Both CT-e start in processing with emission form 5, so each value checked below must have
    // been written by the call under test. The panel is never shown in this test; its methods are
    // called directly.
    db().exec("UPDATE velmo_fis.cte SET situacao = 'P', forma_emissao = 5 WHERE id_cte IN (988001, 988002)");
    p.setarSituacaoCTeDigitacao(kCTeDemo);
    // State and emission form are read as one text: returning to typing also puts the form back to
    // 1, giving "D1".
    EXPECT_EQ(coluna(kCTeDemo, "situacao || forma_emissao"), "D1");
    p.setarSituacaoCTeDenegado(kComplementoDemo);
    EXPECT_EQ(coluna(kComplementoDemo, "situacao"), "G");
    EXPECT_FALSE(coluna(kComplementoDemo, "data_cancelamento_banco").isEmpty());

    // An empty justification without a stored one: the fixed text, kept for what follows.
    db().exec("UPDATE velmo_nfe.nota_fiscal SET justificativa_cancelamento = NULL WHERE id_nota_fiscal = 9683");
    // Two blanks stand for the empty justification, so text made only of spaces counts as none.
    p.vDadosCancelamento = {QStringLiteral("  "), QString(), 0, 0, 0, false};
    p.cancelarNotaFiscalBanco(9683, QDateTime(QDate(2026, 12, 18), QTime(10, 0)));
    EXPECT_EQ(db().scalar("SELECT justificativa_cancelamento FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9683").toString(),
              "Erro na Digitação da Nota Fiscal");
    EXPECT_EQ(p.vDadosCancelamento.justificativa, "Erro na Digitação da Nota Fiscal");
    // A note in typing, a CT-e in typing: the package's refusal reaches the caller worded by the
    // message package.
    db().exec("UPDATE velmo_fis.cte SET situacao = 'A' WHERE id_cte = 988001");
    db().exec("UPDATE velmo_fis.cte SET situacao = 'D' WHERE id_cte = 988002");
    const struct {
        const char* caso;
        std::function<void()> cancela;
        QString erro;
    } recusas[] = {
        {"NF-e", [&] { p.cancelarNotaFiscalBanco(9681, QDateTime(QDate(2026, 12, 18), QTime(10, 0))); },
         QStringLiteral("A nota fiscal não pode ser cancelada: somente uma nota autorizada (ou em processamento de cancelamento) pode ser cancelada.")},
        {"CT-e", [&] { p.cancelarCTeBanco(kComplementoDemo, QStringLiteral("18/12/2026 10:30:00")); },
         QStringLiteral("A CTe não pode ser cancelada: somente uma CTe autorizada (ou em processamento de cancelamento) pode ser cancelada.")},
    };
    for (const auto& c : recusas) {
        SCOPED_TRACE(c.caso);
        // These calls do not pass through a button, so the exception comes directly to the caller
        // and erros has no part in it. Returning without an exception counts as a failure.
        try {
            c.cancela();
            ADD_FAILURE() << "no refusal";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.erro);
        }
    }
    // An authorised CT-e is cancelled at the given date.
    p.cancelarCTeBanco(kCTeDemo, QStringLiteral("18/12/2026 10:30:00"));
    // The date is given as day/month/year text with seconds and compared to the minute, which also
    // shows that day and month were not swapped.
    EXPECT_EQ(coluna(kCTeDemo, "to_char(data_cancelamento_banco, 'DD/MM/YYYY HH24:MI')"), "18/12/2026 10:30");
}
