// The recipient's manifestation from the "Importação XML" tab of the purchase-note list, on a clone
// of the demo, the fake tax authority on 127.0.0.1 answering: the refusals before the dialog, the
// NF-e events and the CT-e disagreement with their history rows, the history screen from both
// tabs and the e-document panel on a note's own NF-e.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <set>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/Grade.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_HistoricoManifesto.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/U_Notas_Destinadas_Mde.h"

using namespace platform::ui;
using purchase::TF_HistoricoManifesto;
using purchase::TF_Nota_Entrada_Novo;
using purchase::TF_Notas_Destinadas_Mde;

namespace {

// Decodes the accented literals as UTF-8; fromLatin1 would turn each accented letter into two
// characters and the comparisons with screen texts would fail.
QString u8(const char* t) { return QString::fromUtf8(t); }

class ManifestacaoDestinatario : public purchasetest::TelaNotaEntrada {
protected:
    // The clone has to exist before the company's parameters are written to it. The host and port
    // set here are those the screen must later turn into its ServerURL, and the password is looked
    // for in the log by the acknowledgement test.
    void SetUp() override {
        iniciaClone("t_manifestacao_");
        // As the library's start-up does.
        purchase::RegistraHistoricoManifesto();
        kitFiscal(exe);
        empresaNaAutoridade(autoridade);
        adminSql("UPDATE velmo_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = 8089, xml_grupo = 'DEMO', xml_usuario = 'compras', "
                 "xml_senha = 'segredo-do-xml', edoc_delimitador = '|' WHERE codigo_empresa = 1");
    }
    // The fiscal kit is undone first, while the base fixture and the temporary directory handed to
    // the kit still exist.
    void TearDown() override {
        semKitFiscal();
        TelaNotaEntrada::TearDown();
    }
    // Frees the previous module and opens a new one, so the list is read again from the database
    // and the log starts empty. A reference returned by an earlier call dangles after this one,
    // which is why tests keep each `t` in its own block or loop pass.
    TF_Nota_Entrada_Novo& aba() {
        if (modulo) modulo->Free();
        modulo = Form::Create<TF_Nota_Entrada_Novo>(nullptr);
        modulo->Show();
        EXPECT_TRUE(testes::clicaAba(modulo->tsImportacaoXML));
        return *modulo;
    }
    // Returns the row as displayed, not the record number: the grid's order can differ from the
    // dataset's, so each view row is mapped to its record before the id is compared. An id that is
    // not shown gives -1.
    int linha(TF_Nota_Entrada_Novo& t, long long id) {
        for (int r = 0; r < t.grd_ImportacaoXml->ViewRowCount(); ++r)
            if (t.grd_ImportacaoXml->Value(t.grd_ImportacaoXml->RecordOfViewRow(r), "ID_MDECONSULTARETORNO").toLongLong() == id) return r;
        return -1;
    }
    // The order of the ids does not decide the order of sending; the dialog takes the keys as the
    // list shows them. A failed assertion leaves only this helper, not the test that called it.
    void marca(TF_Nota_Entrada_Novo& t, std::initializer_list<long long> ids) {
        for (long long id : ids) {
            ASSERT_GE(linha(t, id), 0) << id;
            t.grd_ImportacaoXml->SetChecked(linha(t, id), "view_ImportacaoXmlCheck", true);
        }
    }
    std::string chave(long long id) {
        return valorSql("SELECT chave FROM velmo_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = " + std::to_string(id));
    }
    // "Manifestação" pressed; the dialog shown is checked by `confere`, then the clerk picks the
    // event (unless it is locked), types the justification and presses "Envia".
    void envia(TF_Nota_Entrada_Novo& t, int evento, const QString& justificativa = {},
               const std::function<void(TF_Notas_Destinadas_Mde&)>& confere = {}) {
        // The handler is queued before the button is pressed, because the dialog runs inside that
        // press. `confere` runs first, so it sees the dialog as it opened, before an event is
        // picked or a text typed.
        script.ExpectModal("F_Notas_Destinadas_Mde", [&](Form& f) {
            auto& d = static_cast<TF_Notas_Destinadas_Mde&>(f);
            if (confere) confere(d);
            // For a CT-e the event is locked, and `evento` is then ignored; those tests pass 0.
            if (d.ComboBox1->isEnabled()) d.ComboBox1->Choose(evento);
            // The text is typed whatever the event, so it is up to the screen to leave it out of
            // events that do not carry it.
            d.Memo2->setPlainText(justificativa);
            d.SpeedButton2->Press();
        });
        t.b_mde->Press();
        EXPECT_TRUE(script.Done());
    }
    // Keeps the order of arrival, so index i is the i-th event sent to that service. Requests pile
    // up until limpaRequisicoes is called, and a second send without it is found at index 1.
    std::vector<fakes::FakeAutoridade::Requisicao> eventos(const char* servico) {
        std::vector<fakes::FakeAutoridade::Requisicao> out;
        for (const auto& r : autoridade.requisicoes())
            if (r.servico == servico) out.push_back(r);
        return out;
    }
    // Text of the first element with this tag, found only when the opening tag has no attributes.
    // For "cOrgao" the start is the tag's position plus 6 + 2, past "<cOrgao>", which gives "91"
    // in the NF-e events. An absent element and an empty one both give an empty string.
    static std::string campo(const std::string& xml, const std::string& tag) {
        const auto i = xml.find("<" + tag + ">");
        if (i == std::string::npos) return {};
        const auto ini = i + tag.size() + 2;
        return xml.substr(ini, xml.find("</" + tag + ">", ini) - ini);
    }
    // The key's history: event, justification (or "null"), and whether the answer is kept.
    std::string historico(const std::string& k) {
        // One entry per row, oldest first, such as "X:null:resposta,CX:null:resposta". An answer
        // counts as kept when it holds a <cStat>; a null answer falls to the ELSE and reads '-'.
        // Tests expect an empty string for a key without rows.
        return valorSql("SELECT string_agg(evento || ':' || COALESCE(justificativa, 'null') || ':' || "
                        "CASE WHEN webservice_retorno LIKE '%<cStat>%' THEN 'resposta' ELSE '-' END, ',' ORDER BY id_historico_manifesto) "
                        "FROM velmo_nfe.historico_manifesto WHERE chave_acesso = '" + k + "'");
    }
    // Searches everything the script has recorded so far, so it also catches a dialog shown by an
    // earlier press in the same test.
    bool dialogoMostrado() const {
        for (const auto& d : script.shown)
            if (d.kind == QLatin1String("ShowModal") && d.caption == QLatin1String("F_Notas_Destinadas_Mde")) return true;
        return false;
    }

    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
};

TEST_F(ManifestacaoDestinatario, NothingTickedTooManyKeysAndMixedDisagreementsAreRefusedBeforeTheDialog) {
    {
        auto& t = aba();
        // Pressed on a freshly opened tab, so the refusal is the log's first and only line.
        t.b_mde->Press();
        ASSERT_EQ(log(t).size(), 1u);
        EXPECT_EQ(log(t)[0].first, u8("Nenhuma nota foi selecionada para Manifestar!"));
        EXPECT_EQ(log(t)[0].second, QColor(0xFF, 0, 0));
    }
    // Fifty-one NF-e of today ticked.
    executaSql("INSERT INTO velmo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, dhemi, tipo_consulta, nnf, situacao_nfe, "
               "cnpj_emitente, nome_emitente) SELECT nextval('velmo_fis.sq_mdeconsultaretorno'), '4126122501000100014855001' || "
               "lpad(CAST(900000 + n AS varchar), 9, '0') || '1' || lpad(CAST(n AS varchar), 8, '0') || '0', 1, velmo.sysdate(), 'NFE', n, "
               "'AUTORIZADA', '25010001000148', 'Frigorífico Campo Verde Ltda' FROM generate_series(1, 51) n");
    {
        auto& t = aba();
        int nfe = 0;
        // Only NF-e rows are ticked, as the list holds CT-e too, and the loop stops at 51: one
        // above the limit of 50, the smallest count that must be refused.
        for (int r = 0; r < t.grd_ImportacaoXml->ViewRowCount() && nfe < 51; ++r)
            if (t.grd_ImportacaoXml->Value(t.grd_ImportacaoXml->RecordOfViewRow(r), "ESPECIE").toString() == QLatin1String("NFE")) {
                t.grd_ImportacaoXml->SetChecked(r, "view_ImportacaoXmlCheck", true);
                ++nfe;
            }
        // Without this check a list showing fewer rows would make the test fail on a missing
        // message instead of on its own setup.
        ASSERT_EQ(nfe, 51);
        t.b_mde->Press();
        ASSERT_FALSE(log(t).empty());
        EXPECT_EQ(log(t).back().first, u8("Selecione no mímino 1 chave e no máximo 50 chaves."));
        EXPECT_EQ(log(t).back().second, QColor(0xFF, 0, 0));
    }
    // Two CT-e, the one in disagreement shown first or second.
    const std::string k4436 = chave(4436), k4439 = chave(4439);
    // The disagreement is put on one key and then on the other, so a check that looked only at the
    // first ticked row would miss one of the two passes.
    for (bool desacordoPrimeiro : {true, false}) {
        SCOPED_TRACE(desacordoPrimeiro);
        // Both histories are emptied first, since the demo already has 4439 in disagreement and
        // the previous pass left its own row; otherwise both keys could be in the same situation
        // and nothing would be mixed.
        executaSql("DELETE FROM velmo_nfe.historico_manifesto WHERE chave_acesso IN ('" + k4436 + "', '" + k4439 + "')");
        executaSql("INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento) VALUES ('" + (desacordoPrimeiro ? k4439 : k4436) +
                   "', velmo.sysdate(), 'X')");
        auto& t = aba();
        marca(t, {4436, 4439});
        t.b_mde->Press();
        ASSERT_FALSE(log(t).empty());
        EXPECT_EQ(log(t).back().first, u8("As chaves selecionadas estão com situação MDe Diferentes. Por favor verifique!"));
    }
    // Covers all the refusals above: no dialog was opened and the authority received no request.
    // The count that follows leaves out the 'X' rows because the test inserted those itself.
    EXPECT_FALSE(dialogoMostrado());
    EXPECT_TRUE(autoridade.requisicoes().empty());
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_nfe.historico_manifesto WHERE data_evento > velmo.sysdate() - interval '1 minute' "
                       "AND evento <> 'X'"),
              "0");
}

// Two values are removed at once to show that the check does not stop at the first: the log must
// name both the host and the password, while the error raised speaks of the host.
TEST_F(ManifestacaoDestinatario, WithoutTheServersHostEachMissingValueIsToldAndNothingIsSent) {
    adminSql("UPDATE velmo_nfe.parametros SET xml_host = NULL, xml_senha = NULL WHERE codigo_empresa = 1");
    auto& t = aba();
    // A row is ticked so that the refusal comes from the parameters and not from an empty
    // selection.
    marca(t, {4790});
    QString erro;
    // Armed before the press, as the error is raised while the button's handler runs.
    esperaErro(erro);
    t.b_mde->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(erro.contains(u8("Atenção! Host não configurado para CNPJ 12345678000195"))) << erro.toStdString();
    const auto l = log(t);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].first, u8("Atenção! Host não configurado!"));
    EXPECT_EQ(l[1].first, u8("Atenção! Senha não configurada!"));
    for (const auto& [texto, cor] : l) EXPECT_EQ(cor, QColor(0xFF, 0, 0)) << texto.toStdString();
    EXPECT_FALSE(dialogoMostrado());
    // With no host the address is never put together, so nothing could have been sent to a
    // half-built one.
    EXPECT_TRUE(t.ServerURL.isEmpty());
    EXPECT_TRUE(autoridade.requisicoes().empty());
}

TEST_F(ManifestacaoDestinatario, TheAcknowledgementOfThreeNFeIsSignedSentAndKeptWithTheAnswers) {
    auto& t = aba();
    marca(t, {4790, 4791, 4792});
    // The reverse of the ticking order above: the list shows 4792 first, and the memo, the
    // requests and the log must all follow the list.
    const std::string ks[] = {chave(4792), chave(4791), chave(4790)};
    // A justification is typed on purpose. The acknowledgement must drop it, which the empty xJust
    // and the "null" in the history confirm below.
    envia(t, TF_Notas_Destinadas_Mde::Ciencia, u8("Texto que não vai"), [&](TF_Notas_Destinadas_Mde& d) {
        EXPECT_EQ(d.windowTitle(), u8("Manifestação do Destinatário"));
        EXPECT_EQ(d.SpeedButton2->text(), u8("Envia"));
        // The keys in the list's order, only the NF-e's events offered, the first chosen.
        EXPECT_EQ(d.Memo1->toPlainText().toStdString(), ks[0] + "\n" + ks[1] + "\n" + ks[2]);
        EXPECT_TRUE(d.Memo1->isReadOnly());
        EXPECT_EQ(d.ComboBox1->count(), 4);
        EXPECT_EQ(d.ComboBox1->currentText(), u8("Conhecimento da Operação"));
        EXPECT_TRUE(d.ComboBox1->isEnabled());
        // The zone offered is that of the state the company is in, so it is read from the clone
        // rather than written here as a fixed value.
        EXPECT_EQ(d.edFuso->text().toStdString(), valorSql("SELECT es.fuso_horario FROM velmo_fis.empresa e JOIN velmo_mat.estado es ON "
                                                           "es.uf = e.uf WHERE e.codigo_empresa = 1"));
    });
    EXPECT_EQ(t.ServerURL, QStringLiteral("http://127.0.0.1:8089"));
    const auto rq = eventos("NFeRecepcaoEvento4");
    ASSERT_EQ(rq.size(), 3u);
    // Requests and keys are compared by position, which checks the order of sending as well as the
    // content. The type sent, 210210, is kept in the history under the short code 2.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(ks[i]);
        EXPECT_EQ(rq[i].cStat, "135");
        EXPECT_EQ(campo(rq[i].mensagem, "chNFe"), ks[i]);
        EXPECT_EQ(campo(rq[i].mensagem, "tpEvento"), "210210");
        EXPECT_EQ(campo(rq[i].mensagem, "cOrgao"), "91");
        EXPECT_EQ(campo(rq[i].mensagem, "xJust"), "");
        EXPECT_EQ(historico(ks[i]), "2:null:resposta");
    }
    std::vector<QString> esperado;
    for (const auto& k : ks) {
        esperado.push_back(u8("Chave: ") + QString::fromStdString(k));
        esperado.push_back(u8("Enviando MDe a Sefaz..."));
        esperado.push_back(u8("Manifesto da Chave ") + QString::fromStdString(k) + u8(" - Evento registrado e vinculado a NF-e!"));
    }
    const auto l = log(t);
    ASSERT_EQ(l.size(), esperado.size());
    for (size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].first, esperado[i]);
        EXPECT_EQ(l[i].second, i % 3 == 0 ? QColor(0, 0, 0) : i % 3 == 1 ? QColor(0, 0, 0xFF) : QColor(0, 0x80, 0));
    }
    // The bar must be gone once the last key is done.
    EXPECT_FALSE(t.ProgressBar1->isVisible());
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_nfe.historico_manifesto WHERE usuario IS NULL OR data_evento IS NULL"), "0");
    // Neither the server's password nor the certificate's reaches the log.
    const QString senhaCertificado = QString::fromStdString(fakes::certificadoEmpresaTeste().senha);
    for (const auto& [texto, cor] : l) {
        EXPECT_FALSE(texto.contains(QLatin1String("segredo-do-xml")));
        EXPECT_FALSE(texto.contains(senhaCertificado));
    }
}

TEST_F(ManifestacaoDestinatario, EachEventSendsItsTypeAndOnlyTheOperationNotDoneCarriesTheJustification) {
    const std::string k = chave(4790);
    const QString justificativa = u8("Mercadoria não chegou ao destino combinado");
    // `tpEvento` is the type sent to the authority and `codigo` the short one kept in the history:
    // 210200 is kept as 1, 210220 as 3 and 210240 as 4.
    const struct Caso {
        int indice;
        const char* tpEvento;
        const char* codigo;
        bool comJustificativa;
    } casos[] = {
        {TF_Notas_Destinadas_Mde::Confirmacao, "210200", "1", false},
        {TF_Notas_Destinadas_Mde::Desconhecimento, "210220", "3", false},
        {TF_Notas_Destinadas_Mde::NaoRealizada, "210240", "4", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tpEvento);
        // The same key is used in each pass, so its history row and the recorded requests are
        // cleared to let the checks below expect exactly one of each. The event type changes with
        // the pass, so the authority does not see a duplicate.
        executaSql("DELETE FROM velmo_nfe.historico_manifesto WHERE chave_acesso = '" + k + "'");
        autoridade.limpaRequisicoes();
        auto& t = aba();
        marca(t, {4790});
        envia(t, c.indice, justificativa);
        const auto rq = eventos("NFeRecepcaoEvento4");
        ASSERT_EQ(rq.size(), 1u);
        EXPECT_EQ(rq[0].cStat, "135");
        EXPECT_EQ(campo(rq[0].mensagem, "tpEvento"), c.tpEvento);
        // The same text is typed in all three passes but is expected only in 210240. For the
        // others `campo` gives an empty string, which compares equal to a default QString.
        EXPECT_EQ(QString::fromStdString(campo(rq[0].mensagem, "xJust")), c.comJustificativa ? justificativa : QString());
        // The justification column stays null even for the event that sent one.
        EXPECT_EQ(historico(k), std::string(c.codigo) + ":null:resposta");
    }
}

TEST_F(ManifestacaoDestinatario, AnEventAlreadyRegisteredCountsARejectionIsRedAndABlankKeyIsSkipped) {
    const std::string registrada = chave(4790), recusada = chave(4791), seguinte = chave(4792);
    // The authority already holds 4790's acknowledgement; it refuses 4791's.
    {
        // A first send makes the authority register the event for 4790, so that the second one
        // below is answered as a duplicate.
        auto& t = aba();
        marca(t, {4790});
        envia(t, TF_Notas_Destinadas_Mde::Ciencia);
    }
    // The row of that first send is removed; the one found at the end can then only come from the
    // duplicate's answer.
    executaSql("DELETE FROM velmo_nfe.historico_manifesto WHERE chave_acesso = '" + registrada + "'");
    autoridade.roteiroEvento(recusada, 596);
    // A ticked row without a key gives a blank line among the keys.
    executaSql("INSERT INTO velmo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, dhemi, tipo_consulta, nnf, situacao_nfe, "
               "cnpj_emitente) VALUES (4795, ' ', 1, velmo.sysdate(), 'NFE', 4795, 'AUTORIZADA', '25010001000148')");
    // Clears the recorded requests but not the events the authority holds: it still answers 573
    // for 4790 below.
    autoridade.limpaRequisicoes();
    auto& t = aba();
    marca(t, {4795, 4792, 4791, 4790});
    // Four lines in the memo but three requests: the blank one is counted among the lines and
    // skipped when sending.
    envia(t, TF_Notas_Destinadas_Mde::Ciencia, {}, [](TF_Notas_Destinadas_Mde& d) { EXPECT_EQ(d.Memo1->Lines().size(), 4); });
    const auto rq = eventos("NFeRecepcaoEvento4");
    ASSERT_EQ(rq.size(), 3u);
    // Accepted, refused, duplicate, in the list's order. The refusal in the middle does not stop
    // the key after it, and it is the only one of the three that leaves no history row.
    EXPECT_EQ(rq[0].cStat, "135");
    EXPECT_EQ(rq[1].cStat, "596");
    EXPECT_EQ(rq[2].cStat, "573");
    EXPECT_EQ(historico(seguinte), "2:null:resposta");
    EXPECT_EQ(historico(recusada), "");
    EXPECT_EQ(historico(registrada), "2:null:resposta");
    const auto l = log(t);
    // Three lines for each of the three keys and none for the blank one. A key's result is its
    // third line, so the second key's is at 1 * 3 + 2 = 5 and the third's at 2 * 3 + 2 = 8.
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[0].first, u8("Chave: ") + QString::fromStdString(seguinte));
    EXPECT_EQ(l[5].first, u8("Manifesto da Chave ") + QString::fromStdString(recusada) + u8(" - Rejeição: código 596!"));
    EXPECT_EQ(l[5].second, QColor(0xFF, 0, 0));
    EXPECT_EQ(l[8].first, u8("Manifesto da Chave ") + QString::fromStdString(registrada) + u8(" - Rejeição: Duplicidade de evento!"));
    // The text says rejection, yet the line is green: a duplicate means the event is already
    // registered, so it counts as done.
    EXPECT_EQ(l[8].second, QColor(0, 0x80, 0));
}

TEST_F(ManifestacaoDestinatario, ACTeDisagreementIsSentWithItsZoneThenOnlyItsWithdrawalIsOfferedAndSent) {
    const std::string k = chave(4436);
    const QString observacao = u8("Frete cobrado em duplicidade no período");
    {
        auto& t = aba();
        marca(t, {4436});
        // The 0 is not used to choose, because the only event offered is locked; the typed text
        // goes out as xObs instead of the xJust of the NF-e events.
        envia(t, 0, observacao, [](TF_Notas_Destinadas_Mde& d) {
            EXPECT_EQ(d.ComboBox1->currentText(), u8("Desacordo"));
            EXPECT_FALSE(d.ComboBox1->isEnabled());
        });
        const auto l = log(t);
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l.back().first, u8("Manifesto da Chave ") + QString::fromStdString(k) + u8(" - Evento registrado e vinculado a CT-e!"));
    }
    auto rq = eventos("CTeRecepcaoEventoV4");
    ASSERT_EQ(rq.size(), 1u);
    EXPECT_EQ(rq[0].cStat, "135");
    EXPECT_EQ(campo(rq[0].mensagem, "tpEvento"), "610110");
    EXPECT_EQ(campo(rq[0].mensagem, "nSeqEvento"), "1");
    EXPECT_EQ(QString::fromStdString(campo(rq[0].mensagem, "xObs")), observacao);
    // The time must carry its offset, as in "-03:00"; a local time without one, or one with
    // fractions of a second, fails the pattern. The date is compared with the database's clock,
    // not with this machine's.
    const QString dh = QString::fromStdString(campo(rq[0].mensagem, "dhEvento"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[-+]\\d\\d:\\d\\d$")).match(dh).hasMatch())
        << dh.toStdString();
    EXPECT_TRUE(dh.startsWith(QString::fromStdString(valorSql("SELECT to_char(velmo.sysdate(), 'YYYY-MM-DD')"))));
    EXPECT_EQ(historico(k), "X:null:resposta");
    // The protocol is taken out of the answer kept in the history. The withdrawal has to name it,
    // so this stored answer is what links the two events.
    const std::string protocolo = valorSql("SELECT substring(webservice_retorno from '<nProt>([0-9]+)</nProt>') FROM velmo_nfe.historico_manifesto "
                                           "WHERE chave_acesso = '" + k + "'");
    ASSERT_EQ(protocolo.size(), 15u);
    // The list read again shows it in disagreement: the dialog offers only the withdrawal.
    {
        // A new module is needed: the offered event depends on the situation the list read, and
        // that changed with the send above.
        auto& t = aba();
        marca(t, {4436});
        envia(t, 0, {}, [](TF_Notas_Destinadas_Mde& d) {
            EXPECT_EQ(d.ComboBox1->currentText(), u8("Cancelamento Desacordo"));
            EXPECT_FALSE(d.ComboBox1->isEnabled());
        });
        EXPECT_EQ(log(t).back().second, QColor(0, 0x80, 0));
    }
    // The requests were not cleared in between, so both events are here and the withdrawal is the
    // second.
    rq = eventos("CTeRecepcaoEventoV4");
    ASSERT_EQ(rq.size(), 2u);
    EXPECT_EQ(rq[1].cStat, "135");
    EXPECT_EQ(campo(rq[1].mensagem, "tpEvento"), "610111");
    EXPECT_EQ(campo(rq[1].mensagem, "nProtEvPrestDes"), protocolo);
    EXPECT_EQ(historico(k), "X:null:resposta,CX:null:resposta");
    // Withdrawn, the list offers the disagreement again.
    auto& t = aba();
    EXPECT_EQ(t.grd_ImportacaoXml->ViewText(linha(t, 4436), "view_ImportacaoXmlMdeDescricao"), u8("Cancelamento Desacordo"));
}

// The demo's CT-e 4439 is in disagreement without the authority's answer kept: its withdrawal
// has no protocol to name and is not sent.
TEST_F(ManifestacaoDestinatario, AWithdrawalWithoutTheDisagreementsProtocolIsRefusedInRedAndNotSent) {
    const std::string k = chave(4439);
    auto& t = aba();
    marca(t, {4439});
    envia(t, 0, {}, [](TF_Notas_Destinadas_Mde& d) { EXPECT_EQ(d.ComboBox1->currentText(), u8("Cancelamento Desacordo")); });
    EXPECT_TRUE(eventos("CTeRecepcaoEventoV4").empty());
    // Still the demo's single row, with '-' for the answer that was not kept; the refused
    // withdrawal adds nothing.
    EXPECT_EQ(historico(k), "X:null:-");
    const auto l = log(t);
    // The refusal is the only line, so not even a notice of sending was logged before it.
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].first, u8("Manifesto da Chave ") + QString::fromStdString(k) + u8(" - Protocolo do Desacordo não encontrado no histórico!"));
    EXPECT_EQ(l[0].second, QColor(0xFF, 0, 0));
}

TEST_F(ManifestacaoDestinatario, AKitFailureStopsTheKeysLeftAndKeepsTheRowsWritten) {
    // Two CT-e of today: the first sent, the second's key one digit short (refused by the kit).
    const std::string boa = "41261232456789000186570010000047971000047970", curta = "4126123245678900018657001000004796100004796";
    executaSql("INSERT INTO velmo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, dhemi, tipo_consulta, nnf, situacao_nfe, "
               "cnpj_emitente) VALUES (4797, '" + boa + "', 1, velmo.sysdate(), 'CTE', 4797, 'AUTORIZADA', '32456789000186'), (4796, '" + curta +
               "', 1, velmo.sysdate(), 'CTE', 4796, 'AUTORIZADA', '32456789000186')");
    auto& t = aba();
    marca(t, {4797, 4796});
    QString erro;
    // The error is expected from inside the dialog's handler, after the dialog itself has been
    // taken from the script and just before "Envia" is pressed. `envia` then checks that both were
    // used up.
    envia(t, 0, u8("Frete cobrado em duplicidade no período"), [&](TF_Notas_Destinadas_Mde&) { esperaErro(erro); });
    EXPECT_FALSE(erro.isEmpty());
    // The message shown to the clerk must be cleaned of the raw exception marker.
    EXPECT_FALSE(erro.contains(QLatin1String("EXCEPTION"))) << erro.toStdString();
    const auto rq = eventos("CTeRecepcaoEventoV4");
    // The short key never reached the authority. The first key had been sent and recorded before
    // the failure, and its row must survive it.
    ASSERT_EQ(rq.size(), 1u);
    EXPECT_EQ(campo(rq[0].mensagem, "chCTe"), boa);
    EXPECT_EQ(historico(boa), "X:null:resposta");
    EXPECT_EQ(historico(curta), "");
    // The failure is told through the error, not the log, so the log's last line is still the
    // first key's success.
    EXPECT_EQ(log(t).back().first, u8("Manifesto da Chave ") + QString::fromStdString(boa) + u8(" - Evento registrado e vinculado a CT-e!"));
    // The bar must be hidden on the failing path too, not only when the loop reaches its end.
    EXPECT_FALSE(t.ProgressBar1->isVisible());
}

TEST_F(ManifestacaoDestinatario, TheHistoryFromTheDocumentsTabHasNoSyncAndFromANoteItSyncs) {
    const std::string k = chave(4793);
    {
        auto& t = aba();
        // Set inside the handler to prove that the screen really opened, since the checks in there
        // would be silently absent if it did not.
        bool visto = false;
        script.ExpectModal("F_HistoricoManifesto", [&](Form& f) {
            auto& h = static_cast<TF_HistoricoManifesto&>(f);
            visto = true;
            EXPECT_EQ(h.windowTitle(), u8("Histórico de Manifestação do Destinatário"));
            // isVisibleTo asks whether the button itself was hidden, independently of whether its
            // parents are on screen.
            EXPECT_FALSE(h.B_Grava->isVisibleTo(&h));
            EXPECT_FALSE(h.B_Novo->isVisibleTo(&h));
            auto* g = h.cxGridHistorico;
            // The newest event comes first: the confirmation (210200) is row 0 and the earlier
            // acknowledgement (210210) row 1. The answer shown follows the selected row, as the
            // click on row 1 checks.
            ASSERT_EQ(g->ViewRowCount(), 2);
            EXPECT_EQ(g->ViewText(0, "cxGridHistoricoDESCR_EVENTO"), u8("Confirmação da Operação"));
            EXPECT_EQ(g->ViewText(1, "cxGridHistoricoDESCR_EVENTO"), u8("Ciência da Operação"));
            EXPECT_EQ(g->ViewText(0, "cxGridHistoricoCHAVE_ACESSO").toStdString(), k);
            EXPECT_TRUE(h.mmRetorno->toPlainText().contains(QLatin1String("210200")));
            // The whole answer, its protocol at the end.
            EXPECT_TRUE(h.mmRetorno->toPlainText().endsWith(QLatin1String("</retEnvEvento>")));
            testes::clicaLinha(g, 1);
            EXPECT_TRUE(h.mmRetorno->toPlainText().contains(QLatin1String("210210")));
            h.B_Sair->Press();
        });
        EXPECT_TRUE(t.grd_ImportacaoXml->ClickCellButton(linha(t, 4793), "view_ImportacaoXmlMdeDescricao"));
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(visto);
    }
    // Note 4278, imported with its key: its history, then one more event, read by "&Sincronizar".
    const std::string kn = "35240112345678000190550010000042781000042780";
    executaSql("INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento) VALUES ('" + kn +
               "', velmo.sysdate() - interval '1 day', '2')");
    // The first module was local to the block above and is freed here; the note is then searched
    // for by its key in the other tab.
    auto& t = aba();
    ASSERT_TRUE(testes::clicaAba(t.tsNotasEntrada));
    t.ComboCampo->Choose(t.ComboCampo->findText(u8("Chave de Acesso")));
    t.ComboOperador->Choose(t.ComboOperador->findText(u8("=")));
    t.Word_Search->TypeText(QString::fromStdString(kn));
    t.btnLocaliza->Press();
    ASSERT_EQ(t.view_NotasEntrada->ViewRowCount(), 1);
    script.ExpectModal("F_HistoricoManifesto", [&](Form& f) {
        auto& h = static_cast<TF_HistoricoManifesto&>(f);
        EXPECT_TRUE(h.B_Grava->isVisibleTo(&h));
        EXPECT_EQ(h.B_Grava->text(), u8("&Sincronizar"));
        EXPECT_EQ(h.B_Grava->toolTip(), u8("Envia Ciencia da Operação para verificar situação da nota"));
        // Set by the list that opened the screen: from a note the history also needs the
        // document's kind and the company in order to sync.
        EXPECT_EQ(h.sEspecie, QStringLiteral("NFe"));
        EXPECT_EQ(h.empresa, QStringLiteral("1"));
        ASSERT_EQ(h.cxGridHistorico->ViewRowCount(), 1);
        // Inserted while the screen is open and showing one row, so the second row can appear only
        // if the button reads the history again.
        executaSql("INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento) VALUES ('" + kn + "', velmo.sysdate(), '1')");
        h.B_Grava->Press();
        ASSERT_EQ(h.cxGridHistorico->ViewRowCount(), 2);
        EXPECT_EQ(h.cxGridHistorico->ViewText(0, "cxGridHistoricoDESCR_EVENTO"), u8("Confirmação da Operação"));
        EXPECT_EQ(h.chave.toStdString(), kn);
        h.B_Sair->Press();
    });
    EXPECT_TRUE(t.view_NotasEntrada->ClickCellButton(0, "view_NotasEntradaULTIMO_EVENTO"));
    EXPECT_TRUE(script.Done());
}

TEST_F(ManifestacaoDestinatario, TheEDocumentButtonNeedsTheNotesNFeAndOpensThePanelOnIt) {
    auto& t = abreModulo();
    // Fatal, because the button acts on the current note, and another note might already have an
    // NF-e.
    ASSERT_TRUE(t.Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", 4270));
    script.Expect("MessageDlg", u8("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"), int(mrOk));
    t.BtneDoc->Press();
    EXPECT_TRUE(script.Done());
    ASSERT_FALSE(script.shown.empty());
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("information"));
    // Note 4270 with the NF-e of the demo's imported supplier note.
    const std::string nota = valorSql("SELECT min(id_nota_fiscal) FROM velmo_mat.nota_entrada WHERE id_nota_fiscal IS NOT NULL");
    // Guards the update below, which would be broken SQL if the demo had no note linked to an
    // NF-e.
    ASSERT_FALSE(nota.empty());
    executaSql("UPDATE velmo_mat.nota_entrada SET id_nota_fiscal = " + nota + " WHERE sequencial_nota_entrada = 4270");
    // The list still holds the note as it was before the update. It is read again to pick up the
    // link, and the note is located once more since the reading may move the current row.
    t.btnLocaliza->Press();
    ASSERT_TRUE(t.Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", 4270));
    bool visto = false;
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        visto = true;
        // The panel is reached through the generic Form and its query is found by name; the
        // parameter shows that it was opened on this note's NF-e and not on a general list.
        auto* q = f.findChild<platform::db::Query*>(QStringLiteral("Q_NotasDestinadas"));
        ASSERT_TRUE(q);
        EXPECT_EQ(q->ParamByName(QStringLiteral("id_nota_fiscal")).value().toString().toStdString(), nota);
        f.Close();
    });
    t.BtneDoc->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(visto);
    // The list was read again, on the note.
    EXPECT_TRUE(t.Q_Nota_Entrada->Active());
}

}  // namespace
