// The NFS-e tab of the in-process panel: opened on service notes of company 2 (the panel itself is
// company 3's, which issues in process), it logs in to the fake document server on 127.0.0.1 and
// sends, resolves and mails the notes through the panel's own buttons, on a clone of the demo.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <functional>

#include <map>
#include <string>
#include <vector>

#include "edoc/NFSeTeste.h"
#include "edoc/U_eDoc_NFSe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_PassosAposEnvio.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"
#include "edoc/U_eDoc_Nativo_NFSe.h"
#include "edoc/U_eDoc_Nativo_CTe.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "invoicing/U_eDocNFeCancelamento.h"
#include "platform/ui/Grid.h"

using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;
using fakes::FakeServidorEdoc;
using namespace platform::ui;

namespace {

// The memo's lines, each with its colour.
QStringList memoNFSeNativo(TF_eDoc_Nativo& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) {
        const QColor c = b.begin() != b.end() ? b.begin().fragment().charFormat().foreground().color() : QColor(Qt::black);
        out << QString::fromLatin1(c == QColor(255, 0, 0) ? "vermelho: " : c == QColor(0, 128, 0) ? "verde: " : "preto: ") + b.text();
    }
    return out;
}

QStringList linhasGradeNFSe(Grid& g) {
    QStringList linhas;
    for (int r = 0; r < g.ViewRowCount(); ++r) linhas << g.ViewText(r, QStringLiteral("SEL")) + u' ' + g.ViewText(r, QStringLiteral("NUMERO_DOCUMENTO"));
    return linhas;
}

}  // namespace

class NFSeNativoTeste : public NFSeTeste {
protected:
    void SetUp() override {
        NFSeTeste::SetUp();
        // The send's steps as the library's start-up registers them.
        edoc::RegistraPassosEnvioNFe();
        adminSql(nfseteste::kServicos);
        servidor->servicoNFe();
        servidor->servicoNFSe();
    }
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::GanchosEnvio() = ganchosEnvio;
        edoc::Ganchos() = ganchos;
        edoc::PassosAposEnvio() = passos;
        NFSeTeste::TearDown();
    }
    const edoc::GanchosEnvioNFe ganchosEnvio = edoc::GanchosEnvio();
    const edoc::GanchosPainelNativo ganchos = edoc::Ganchos();
    const edoc::PassosAposEnvioNFe passos = edoc::PassosAposEnvio();
    // The in-process panel's NFS-e tab on notes 984001-984003, driven by `tela` while it is shown.
    void naAba(const std::function<void(TF_eDoc_Nativo&)>& tela) {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        velmo::LimpaClausulaIn(21);
        velmo::InsereClausulaInNumeros(21, {984001, 984002, 984003});
        bool vista = false;
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& p = static_cast<TF_eDoc_Nativo&>(f);
            tela(p);
            p.Close();
        });
        referencia = edoc::CreateEDocInterface(3);
        ASSERT_TRUE(F_eDoc_Nativo.Assigned());
        referencia->gerenciarNFSe(21);
        EXPECT_TRUE(vista);
    }
    // The key dialog answered `vezes` times with Cancel, its preset number kept.
    void dialogosChave(int vezes) {
        for (int k = 0; k < vezes; ++k)
            script.steps.push_back({QStringLiteral("ShowModal"), QStringLiteral("F_eDocSetaChaveNFSe"), {}, [this](Form& f) {
                                        chaves.push_back(static_cast<edoc::TF_eDocSetaChaveNFSe&>(f).edNFSe->Text().toStdString());
                                        static_cast<edoc::TF_eDocSetaChaveNFSe&>(f).B_Cancela->Click();
                                    }, {}});
    }
    int pedidosA(const std::string& metodo, const std::string& caminho) {
        int n = 0;
        for (const auto& r : servidor->pedidos()) n += r.metodo == metodo && r.caminho == caminho;
        return n;
    }

    std::vector<std::string> chaves;
};

// The tab opens alone with its list (ticked while in typing or processing) and the single mode
// "Normal", the panel's client logged in to the server of the notes' company; an empty key only
// warns.
TEST_F(NFSeNativoTeste, OpeningLogsInAndListsTheServiceNotes) {
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984003;" + nfseteste::titulos(2));
    naAba([&](TF_eDoc_Nativo& p) {
        for (TabSheet* a : {p.TabSheetRomaneio, p.TabSheetNFe, p.TabSheetCTe, p.TabSheetViagem, p.TabSheetMDFe, p.TabSheetOrdemCompra, p.TabSheetDFe})
            EXPECT_FALSE(a->TabVisible());
        EXPECT_TRUE(p.abaNFSeAtiva());
        EXPECT_EQ(p.comboModo->Items(), QStringList{QStringLiteral("Normal")});
        EXPECT_EQ(linhasGradeNFSe(edoc::gradeNFSe(p)),
                  (QStringList{QStringLiteral("1 984001"), QStringLiteral("1 984002"), QStringLiteral("0 984003")}));
        EXPECT_EQ(p.ServerURL.toStdString(), servidor->base());
        // The panel's selection on this tab: the ticked notes, their titles under key 10.
        platform::db::Query& selecao = *p.selecionarNFe();
        QStringList notas;
        for (selecao.First(); !selecao.Eof(); selecao.Next()) notas << selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsString();
        EXPECT_EQ(notas, (QStringList{QStringLiteral("984001"), QStringLiteral("984002")}));
        EXPECT_EQ(db().scalar("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) FROM velmo.clausula_in WHERE chave = 10").toString(),
                  QStringLiteral("984001,984002"));
        // "Atualiza" shows the tab's status without a request.
        servidor->limpa();
        p.btnAtualizaStatus->Click();
        EXPECT_TRUE(servidor->pedidos().empty());
        EXPECT_EQ(p.lblAmbiente->Caption(), QStringLiteral("Produção"));
        EXPECT_EQ(p.lblSefaz->Caption(), QStringLiteral("-"));
    });

    referencia.reset();
    if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
    velmo::LimpaClausulaIn(21);
    referencia = edoc::CreateEDocInterface(3);
    script.Expect("MessageDlg", QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), int(mrOk));
    referencia->gerenciarNFSe(21);
    EXPECT_TRUE(script.Done());
}

// "Envia" sends the ticked notes as one batch: each line opens the key dialog preset with its own
// RPS and is stored (authorised with its protocol, or registered: discarded at the server and
// typed again); the notes are ticked again. An answer without a delimiter stores nothing.
TEST_F(NFSeNativoTeste, SendButtonPostsOneBatchAndStoresEachLine) {
    servidor->situacaoNFSe("984002", "REGISTRADA");
    QStringList memo, grade;
    naAba([&](TF_eDoc_Nativo& p) {
        dialogosChave(3);
        servidor->limpa();
        p.btnEnvia->Click();
        memo = memoNFSeNativo(p);
        grade = linhasGradeNFSe(edoc::gradeNFSe(p));
    });
    EXPECT_EQ(pedidosA("POST", "/VoruzizEROVad/nfse/envia"), 1);
    EXPECT_EQ(chaves, (std::vector<std::string>{"984001", "984002", "984003"}));
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("A"));
    EXPECT_EQ(campo(984001, "numero_protocolo"), QStringLiteral("NFSE5001"));
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("D"));
    EXPECT_EQ(campo(984003, "situacao"), QStringLiteral("A"));
    EXPECT_EQ(idsRecebidos(), (std::vector<std::string>{"984001", "984003"}));
    EXPECT_EQ(pedidosA("POST", "/VoruzizEROVad/nfse/descarta"), 1);
    EXPECT_TRUE(memo.contains(QStringLiteral("preto: NFSe 984003 adicionada ao lote."))) << memo.join(u'\n').toStdString();
    EXPECT_EQ(memo.filter(QRegularExpression(QStringLiteral("^verde: NFS-e: 98400[13] : "))).size(), 2) << memo.join(u'\n').toStdString();
    EXPECT_EQ(grade, (QStringList{QStringLiteral("1 984001"), QStringLiteral("1 984002"), QStringLiteral("1 984003")}));
    EXPECT_TRUE(script.Done());

    // The second send of note 984002 gets an answer the panel cannot read.
    servidor->caminho("POST", "/VoruzizEROVad/nfse/envia",
                      [](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, "Lote em processamento\r\n"}; });
    naAba([&](TF_eDoc_Nativo& p) { p.btnEnvia->Click(); });
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("P"));
}

// A company without its server's host: the tab still opens, and the send tells the missing
// setting in red, nothing sent.
TEST_F(NFSeNativoTeste, SendWithoutTheServerLoginIsARedLine) {
    adminSql("UPDATE velmo_nfe.parametros SET edoc_host = NULL WHERE codigo_empresa = 2");
    QStringList memo;
    naAba([&](TF_eDoc_Nativo& p) {
        servidor->limpa();
        p.btnEnvia->Click();
        memo = memoNFSeNativo(p);
    });
    EXPECT_TRUE(servidor->pedidos().empty());
    EXPECT_TRUE(memo.contains(QStringLiteral("vermelho: Atenção! Host não configurado!"))) << memo.join(u'\n').toStdString();
}

// "Cancela" on the tab cancels each ticked authorised note at the document server and here, by
// the document-server panel's rule: one request with the note's RPS and integration id, the
// database cancellation committed with it and the note "C" at the server's date. A server error
// rolls the database cancellation back, leaves the note in processing and is told in red.
TEST_F(NFSeNativoTeste, CancelButtonCancelsAtTheServerAndHere) {
    edoc::RegistraCancelamentoNativo();
    invoicing::RegistraCancelamentoEDoc();
    servidor->servicoCancelamento();
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (984001, 984002)");
    const QString erro = QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
                                        "\"Progresso\" !");
    const struct {
        long long nota;
        FakeServidorEdoc::RespostaCancelamento resposta;
        const char *situacao, *descricao, *linha;
        bool cancelada;
    } casos[] = {
        {984001, FakeServidorEdoc::RespostaCancelamento::Cancela, "C", "Cancelada", "verde: Cancelamento de NFSe feito com sucesso!", true},
        {984002, FakeServidorEdoc::RespostaCancelamento::Excecao, "P", "Processamento",
         "vermelho: EspdManCancelamentoException Falha na comunicação com a SEFAZ", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        FakeServidorEdoc::DocumentoCancelamento doc;
        doc.resposta = c.resposta;
        servidor->defineDocumento(std::to_string(c.nota), doc);
        QStringList memo;
        naAba([&](TF_eDoc_Nativo& p) {
            Grid& g = edoc::gradeNFSe(p);
            // The clerk ticks only the note to cancel.
            for (int r = 0; r < g.ViewRowCount(); ++r)
                g.SetChecked(r, QStringLiteral("SEL"), g.ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong() == c.nota);
            servidor->limpa();
            script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(mrYes));
            script.ExpectModal("F_eDocNFeCancelamento", [](Form& f) {
                auto& d = static_cast<invoicing::TF_eDocNFeCancelamento&>(f);
                d.MemoJustificativaCancelamento->SetText(QStringLiteral("Serviço lançado em duplicidade"));
                d.B_OK->Press();
            });
            if (!c.cancelada) script.Expect("MessageDlg", erro, int(mrOk));
            p.btnCancela->Press();
            memo = memoNFSeNativo(p);
            EXPECT_TRUE(p.btnCancela->isEnabled());
            // The list shows the note's new state.
            for (int r = 0; r < g.ViewRowCount(); ++r)
                if (g.ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong() == c.nota)
                    EXPECT_EQ(g.ViewText(r, QStringLiteral("SITUACAO_NOTA")), QString::fromUtf8(c.descricao));
        });
        EXPECT_TRUE(script.Done());
        const auto pedidos = servidor->pedidos();
        const auto pedido = std::find_if(pedidos.begin(), pedidos.end(), [](const FakeServidorEdoc::Pedido& r) {
            return r.metodo == "POST" && r.caminho == "/VoruzizEROVad/nfse/cancela";
        });
        ASSERT_NE(pedido, pedidos.end());
        EXPECT_EQ(pedido->parametro("IDIntegracao"), std::to_string(c.nota));
        EXPECT_EQ(pedido->parametro("NumRPS"), campo(c.nota, "numero_documento").toStdString());
        EXPECT_EQ(pedido->parametro("SerieRPS"), campo(c.nota, "serie").toStdString());
        EXPECT_EQ(pedido->parametro("CNPJ"), "23456789000195");
        EXPECT_EQ(campo(c.nota, "situacao"), QString::fromLatin1(c.situacao));
        EXPECT_TRUE(memo.contains(QString::fromUtf8(c.linha))) << memo.join(u'\n').toStdString();
        EXPECT_EQ(campo(c.nota, "data_cancelamento_banco").isEmpty(), !c.cancelada);
        if (c.cancelada)
            EXPECT_EQ(campo(c.nota, "data_cancelamento").left(10), db().scalar("SELECT to_char(velmo.sysdate(), 'YYYY-MM-DD')").toString());
    }
}

class NFSeNativoConsultaTeste : public NFSeNativoTeste {
protected:
    void SetUp() override {
        NFSeNativoTeste::SetUp();
        // The NFS-e query answers by its filter as sent: the scripted line, else "Nenhum registro".
        servidor->caminho("GET", "/VoruzizEROVad/nfse/consulta", [this](const FakeServidorEdoc::Pedido& p) {
            const auto i = p.alvo.find("Filtro=");
            const std::string filtro = i == std::string::npos ? std::string() : p.alvo.substr(i + 7);
            const auto it = respostas.find(filtro);
            return FakeServidorEdoc::Resposta{200, it != respostas.end() ? it->second : "Nenhum registro encontrado", "text/plain"};
        });
        servidor->caminho("POST", "/VoruzizEROVad/nfse/descarta", [this](const FakeServidorEdoc::Pedido& p) {
            descartes.push_back(p.corpo);
            return FakeServidorEdoc::Resposta{200, "OK|descartado", "text/plain"};
        });
        cnpj = db().scalar("SELECT velmo.so_numero(cgc) FROM velmo_fis.empresa WHERE codigo_empresa = 2").toString().toStdString();
    }
    // Each e-mail request's body, decoded, in the order received.
    void recebeEmails(std::vector<std::string>& emails) {
        servidor->caminho("POST", "/VoruzizEROVad/nfse/email", [&emails](const FakeServidorEdoc::Pedido& pd) {
            emails.push_back(QUrl::fromPercentEncoding(QByteArray::fromStdString(pd.corpo).replace('+', ' ')).toStdString());
            return FakeServidorEdoc::Resposta{200, "OK,Email enviado", "text/plain"};
        });
    }
    std::map<std::string, std::string> respostas;
    std::vector<std::string> descartes;
    std::string cnpj;
};

// "Resolve" tries each note by its integration id, then by its RPS: 984001 is found the second
// time and stored; 984002 is found by neither and goes back to typing without a discard request.
TEST_F(NFSeNativoConsultaTeste, ResolveButtonTriesTheIdThenTheRps) {
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (984001, 984002);"
             "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984003");
    respostas["cnpj=" + cnpj + "+and+nrps=984001+and+serie=1"] = "NFSE7001|984001|Autorizada|AUTORIZADA|Nao|||19/12/2026 10:00:00|984001|1|";
    QStringList memo;
    naAba([&](TF_eDoc_Nativo& p) {
        p.btnResolve->Click();
        memo = memoNFSeNativo(p);
    });
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("A"));
    EXPECT_EQ(campo(984001, "numero_protocolo"), QStringLiteral("NFSE7001"));
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("D"));
    EXPECT_TRUE(descartes.empty());
    const QStringList esperado{QStringLiteral("preto: NFSe 984002"), QStringLiteral("preto: Consultando primeira tentativa..."),
                               QStringLiteral("preto:   NFSe não localizada..."), QStringLiteral("preto: Consultando segunda tentativa......"),
                               QStringLiteral("preto:   NFSe não localizada, envie-a novamente...")};
    const qsizetype i = memo.indexOf(esperado.first());
    ASSERT_GE(i, 0) << memo.join(u'\n').toStdString();
    EXPECT_EQ(memo.mid(i, esperado.size()), esperado) << memo.join(u'\n').toStdString();
}

// "Reenvia" on the tab: a note in typing among authorised and cancelled ones refuses the whole
// selection; the authorised note alone is mailed once per invoicing address of its recipient.
TEST_F(NFSeNativoConsultaTeste, EmailButtonChecksTheSelectionAndMailsEachAddress) {
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984001;"
             "UPDATE velmo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 984002;"
             "INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
             "VALUES (984002, 984001, 'FA', 'fiscal@acougue.com.br')");
    respostas["cnpj=" + cnpj + "+and+idintegracao=984001"] = "H-77";
    std::vector<std::string> emails;
    recebeEmails(emails);
    QStringList memo;
    naAba([&](TF_eDoc_Nativo& p) {
        Grid& g = edoc::gradeNFSe(p);
        // The clerk ticks the authorised and the cancelled note beside the one in typing.
        g.SetChecked(0, QStringLiteral("SEL"), true);
        g.SetChecked(1, QStringLiteral("SEL"), true);
        script.Expect("MessageDlg",
                      QStringLiteral("Para a(s) NFSe(s) 984003 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
                                     "de NFSes Autorizadas ou Canceladas! "),
                      int(mrOk));
        p.btnReenvia->Click();
        EXPECT_TRUE(emails.empty());
        // Then only the authorised one.
        g.SetChecked(1, QStringLiteral("SEL"), false);
        g.SetChecked(2, QStringLiteral("SEL"), false);
        script.Expect("MessageDlg", QStringLiteral("Deseja reenviar o email da NFS-e?"), int(mrYes));
        p.btnReenvia->Click();
        memo = memoNFSeNativo(p);
        EXPECT_TRUE(p.btnEnvia->isEnabled());
    });
    ASSERT_EQ(emails.size(), 2u);
    EXPECT_NE(emails[0].find("EmailTomador=compras@acougue.com.br"), std::string::npos) << emails[0];
    EXPECT_NE(emails[1].find("EmailTomador=fiscal@acougue.com.br"), std::string::npos) << emails[1];
    EXPECT_NE(emails[0].find("Handle=H-77"), std::string::npos) << emails[0];
    EXPECT_EQ(memo.filter(QStringLiteral("verde: Email enviado! Nota: 984001 ! Destinatário :")).size(), 2) << memo.join(u'\n').toStdString();
    EXPECT_TRUE(script.Done());
}

// The panel's own e-mail of a list asks nothing and checks no state: a note in typing is mailed
// beside the authorised one, each by its own handle, and the buttons are back on at the end.
TEST_F(NFSeNativoConsultaTeste, PanelMailsEachListedNoteWithoutCheckOrQuestion) {
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984001;"
             "UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 984003");
    respostas["cnpj=" + cnpj + "+and+idintegracao=984001"] = "H-71";
    respostas["cnpj=" + cnpj + "+and+idintegracao=984003"] = "H-73";
    std::vector<std::string> emails;
    recebeEmails(emails);
    QStringList memo;
    bool ligado = false;
    naAba([&](TF_eDoc_Nativo& p) {
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, {984001, 984003});
        p.Q_NFeSelecionada->Close();
        p.Q_NFeSelecionada->Open();
        ASSERT_EQ(p.Q_NFeSelecionada->RecordCount(), 2);
        p.gerenciaEnvioemailsNFSe(*p.Q_NFeSelecionada);
        memo = memoNFSeNativo(p);
        ligado = p.btnEnvia->isEnabled();
    });
    ASSERT_EQ(emails.size(), 2u);
    EXPECT_NE(emails[0].find("Handle=H-71"), std::string::npos) << emails[0];
    EXPECT_NE(emails[1].find("Handle=H-73"), std::string::npos) << emails[1];
    for (const char* nota : {"984001", "984003"})
        EXPECT_EQ(memo.filter(QStringLiteral("verde: Email enviado! Nota: ") + QString::fromLatin1(nota) + QStringLiteral(" !")).size(), 1)
            << memo.join(u'\n').toStdString();
    EXPECT_TRUE(ligado);
    EXPECT_TRUE(script.Done());
}

// The in-process panel writes the printer line only for a preference other than 0 and 1, which
// the stored preference cannot hold: its RPS never names a printer, whatever the printer list.
TEST_F(NFSeNativoTeste, NoPrinterLineForTheStoredPreferences) {
    const std::string usuario = db().scalar("SELECT trim(CURRENT_USER)").toString().toStdString();
    adminSql("DELETE FROM velmo_rh.funcionario WHERE upper(username) = upper('" + usuario + "');"
             "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, id_entidade) VALUES (984001, '" + usuario +
             "', 'CLERK', 984002)");
    struct Caso {
        int utiliza;
        const char* linha;
    };
    for (const Caso& c : {Caso{0, ""}, Caso{1, ""}}) {
        SCOPED_TRACE(c.utiliza);
        adminSql("DELETE FROM velmo.usuario_preferencias;"
                 "INSERT INTO velmo.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade) "
                 "VALUES (984001, " + std::to_string(c.utiliza) + ", 'HP Expedicao', 984002)");
        std::string linha = "?";
        naAba([&](TF_eDoc_Nativo& p) {
            p.cmbImpressoras->SetItems({QStringLiteral("Impressora Padrão eDoc"), QStringLiteral("HP Expedicao")});
            p.cmbImpressoras->SetItemIndex(1);
            edoc::TNFe nota;
            edoc::TNFSeNativo(p).incluirImpressoraNFSe(nota);
            linha = nota.NFe.join(u'\n').toStdString();
        });
        EXPECT_EQ(linha, c.linha);
    }
}

// The in-process panel's own list mailing takes every note of the list from its first row,
// whatever row the list stands on and whatever state the notes are in; a note the server does
// not hold is a red line and the next note is mailed still; the buttons come back afterwards.
TEST_F(NFSeNativoConsultaTeste, ThePanelsListMailingMailsEveryNoteFromTheFirst) {
    adminSql("UPDATE velmo_nfe.nota_fiscal SET id_entidade_dest = 984001 WHERE id_nota_fiscal BETWEEN 984001 AND 984003;"
             "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984001");
    respostas["cnpj=" + cnpj + "+and+idintegracao=984001"] = "H-1";
    respostas["cnpj=" + cnpj + "+and+idintegracao=984003"] = "H-3";
    std::vector<std::string> emails;
    servidor->caminho("POST", "/VoruzizEROVad/nfse/email", [&emails](const FakeServidorEdoc::Pedido& pd) {
        emails.push_back(QUrl::fromPercentEncoding(QByteArray::fromStdString(pd.corpo).replace('+', ' ')).toStdString());
        return FakeServidorEdoc::Resposta{200, "OK,Email enviado", "text/plain"};
    });
    QStringList memo;
    bool botoes = false;
    naAba([&](TF_eDoc_Nativo& p) {
        platform::db::Query& lista = edoc::listaNFSe(p);
        ASSERT_EQ(lista.RecordCount(), 3);
        lista.Last();
        p.gerenciaEnvioemailsNFSe(lista);
        memo = memoNFSeNativo(p);
        botoes = p.btnEnvia->isEnabled();
    });
    ASSERT_EQ(emails.size(), 2u);
    EXPECT_NE(emails[0].find("Handle=H-1"), std::string::npos) << emails[0];
    EXPECT_NE(emails[1].find("Handle=H-3"), std::string::npos) << emails[1];
    EXPECT_NE(emails[1].find("EmailTomador=compras@acougue.com.br"), std::string::npos) << emails[1];
    const QString texto = memo.join(u'\n');
    EXPECT_EQ(memo.filter(QStringLiteral("verde: Email enviado! Nota: 984001 !")).size(), 1) << texto.toStdString();
    EXPECT_EQ(memo.filter(QStringLiteral("verde: Email enviado! Nota: 984003 !")).size(), 1) << texto.toStdString();
    EXPECT_EQ(memo.filter(QRegularExpression(QStringLiteral("^vermelho: NFSe não encontrada no Manager e-Doc! CNPJ \\d+Código Integração: 984002$")))
                  .size(),
              1)
        << texto.toStdString();
    EXPECT_TRUE(botoes);
}

// A resolve that finds the note cancelled at the server stores the cancellation with its
// protocol and date, through the panel's cancel writer as the start-up registers it.
TEST_F(NFSeNativoConsultaTeste, ResolveStoresANoteCancelledAtTheServer) {
    const edoc::GanchosPainelCTe ganchosCTe = edoc::GanchosCTe();
    const edoc::GanchosCancelamentoEDoc ganchosCancelamento = edoc::GanchosCancelamento();
    edoc::RegistraCancelamentoNativo();
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 984001;"
             "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (984002, 984003)");
    respostas["idintegracao=984001"] = "NFSE7001|984001|Cancelada|CANCELADA|Nao||19/12/2026 11:30:00|19/12/2026 10:00:00|984001|1|CANC77";
    QStringList memo;
    naAba([&](TF_eDoc_Nativo& p) {
        p.btnResolve->Click();
        memo = memoNFSeNativo(p);
    });
    edoc::GanchosCTe() = ganchosCTe;
    edoc::GanchosCancelamento() = ganchosCancelamento;
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("C")) << memo.join(u'\n').toStdString();
    EXPECT_EQ(campo(984001, "numero_protocolo_cancelamento"), QStringLiteral("CANC77"));
    EXPECT_EQ(campo(984001, "to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI')"), QStringLiteral("19/12/2026 11:30"));
    EXPECT_TRUE(memo.filter(QStringLiteral("vermelho:")).isEmpty()) << memo.join(u'\n').toStdString();
}
