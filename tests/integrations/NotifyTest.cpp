// The e-mail notification queue: the address rules, the template variables, the attachments by
// entity and the sizes; the queue's writer after a failed attachment; and the composer screen
// (offscreen) on a clone of the demo, since every notification commits.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <unistd.h>

#include "billing/FaturamentoTeste.h"
#include "integrations/U_Notify.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

using integrations::TAnexo;
using integrations::TEntidade;
using integrations::TF_Notify;
using integrations::TNotificacoes;
using platform::ui::Form;

TEST(FilaNotificacao, AddressesPassTheSixRules) {
    const struct {
        const char* email;
        bool valido;
    } casos[] = {
        {"ana@frigorifico.com.br;joao@frigorifico.com.br", false},  // one text: the ";" is refused
        {"ana.souza@frigorifico", true},                           // the only "." before the "@"
        {"ana@.frigorifico.com", false},
        {"ana.@frigorifico.com", false},
        {"joão@frigorifico.com", false},
        {"conceição@frigorifico.com", false},
        {"a@b.com", false},                                        // seven characters
        {"ana@@frigorifico.com", false},
        {".ana@frigorifico.com", false},
        {"ana@frigorifico.com.", false},
        {" ana@frigorifico.com", true},                            // blanks are allowed
        {"ana\\x@frigorifico.com", false},
    };
    for (const auto& c : casos) EXPECT_EQ(integrations::ValidaEmail(QString::fromUtf8(c.email)), c.valido) << c.email;
}

TEST(FilaNotificacao, SizesAreShownInTheUnitOfTheirPowerOf1024) {
    EXPECT_EQ(integrations::FormataTamanho(1024), QStringLiteral("1024 bytes"));
    EXPECT_EQ(integrations::FormataTamanho(1025), QStringLiteral("1 Kb"));
    EXPECT_EQ(integrations::FormataTamanho(1048577), QStringLiteral("1 Mb"));
    EXPECT_EQ(integrations::FormataTamanho(2600), QStringLiteral("2,54 Kb"));
    EXPECT_EQ(integrations::TamanhoArquivoBytes(QStringLiteral("/nao/existe.pdf")), -1);
}

TEST(FilaNotificacao, VariablesAreReplacedWhateverTheirCase) {
    TEntidade e;
    e.adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), QStringLiteral("Casa de Carnes Ana"));
    e.adicionarTag(QStringLiteral("<EMPRESA_UF>"), QStringLiteral("MS"));
    EXPECT_EQ(integrations::SubstituiVariavelMensagem(e.ListaTags, QStringLiteral("Prezado <cliente_razao_social> (<Empresa_UF>), <CLIENTE_RAZAO_SOCIAL>")),
              QStringLiteral("Prezado Casa de Carnes Ana (MS), Casa de Carnes Ana"));
}

class Notificacao : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_notify_");
        executaSql("INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (9207, 9207, 'Entidade Sete'), "
                   "(9208, 9208, 'Entidade Oito');"
                   "INSERT INTO velmo.processo_notificacao (id_processo_notificacao, descricao, remetente_default) "
                   "VALUES (9201, 'Teste', 'faturamento@frigorifico.com.br')");
        pasta = QDir::temp().filePath(QStringLiteral("notify_%1").arg(getpid()));
        QDir().mkpath(pasta);
        for (const char* nome : {"todos.pdf", "sete.pdf"}) {
            QFile f(pasta + u'/' + QString::fromLatin1(nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(100, 'x'));
        }
        tela = Form::Create<TF_Notify>(nullptr);
    }
    void TearDown() override {
        if (tela) tela->Free();
        QDir(pasta).removeRecursively();
        BibliotecaClonada::TearDown();
    }
    std::string consulta(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString().toStdString(); }
    std::unique_ptr<TAnexo> anexo(const QString& nome, int entidade) {
        auto a = std::make_unique<TAnexo>();
        a->nomeArquivo = nome;
        a->caminhoArquivo = pasta + u'/' + nome;
        a->idEntidade = entidade;
        return a;
    }
    std::unique_ptr<TNotificacoes> notificacao(int entidade) {
        auto n = std::make_unique<TNotificacoes>();
        n->chave = entidade;
        n->tabela = QStringLiteral("VELMO_FIN.TITULO_RECEBER");
        n->remetente = QStringLiteral("faturamento@frigorifico.com.br");
        n->destinatario = QStringLiteral("cliente@mercado.com.br");
        n->assunto = QStringLiteral("Aviso a <cliente_razao_social>");
        n->mensagem = QStringLiteral("Anexos: <LISTA_ANEXO>");
        n->idProcesso = 9201;
        n->codigoEmpresa = 1;
        n->Entidade.idEntidade = entidade;
        n->Entidade.adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), QStringLiteral("Entidade %1").arg(entidade));
        n->Entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
        return n;
    }
    QString pasta;
    TF_Notify* tela = nullptr;
};

// Entity 7's file goes only to entity 7; a notification whose file cannot be read shows its
// dialog, the next one is still queued, and the answer is false.
TEST_F(Notificacao, AttachmentsGoToTheirEntityAndAFailureDoesNotStopTheQueue) {
    auto n7 = notificacao(9207), n8 = notificacao(9208), falha = notificacao(9209);
    for (auto* n : {n7.get(), n8.get()}) {
        n->ListaAnexos.emplace_back(QStringLiteral("todos.pdf"), anexo(QStringLiteral("todos.pdf"), 0));
        n->ListaAnexos.emplace_back(QStringLiteral("sete.pdf"), anexo(QStringLiteral("sete.pdf"), 9207));
    }
    falha->ListaAnexos.emplace_back(QStringLiteral("sumiu.pdf"), anexo(QStringLiteral("sumiu.pdf"), 0));
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Erro ao gerar Anexo Notificação. Erro: não foi possível ler o arquivo sumiu.pdf."),
                  int(platform::ui::mrOk));
    EXPECT_FALSE(tela->notificar({{QStringLiteral("9207"), n7.get()}, {QStringLiteral("9209"), falha.get()}, {QStringLiteral("9208"), n8.get()}}));
    EXPECT_EQ(consulta("SELECT string_agg(chave || '|' || assunto || '|' || mensagem || '|' || enviada, ' / ' ORDER BY chave) "
                       "FROM velmo.notificacao WHERE id_processo_notificacao = 9201"),
              "9207|Aviso a Entidade 9207|Anexos: todos.pdf; sete.pdf|0 / 9208|Aviso a Entidade 9208|Anexos: todos.pdf|0");
    EXPECT_EQ(consulta("SELECT string_agg(n.chave || ':' || a.nome_arquivo, ',' ORDER BY n.chave, a.id_notificacao_anexo) "
                       "FROM velmo.notificacao_anexo a JOIN velmo.notificacao n ON n.id_notificacao = a.id_notificacao "
                       "WHERE n.id_processo_notificacao = 9201"),
              "9207:todos.pdf,9207:sete.pdf,9208:todos.pdf");
}

// Queued inside the caller's open transaction: it stays open, and its rollback takes the rows
// back with the caller's own work; its commit keeps them.
TEST_F(Notificacao, ANotificationQueuedInTheCallersTransactionFollowsItsEnd) {
    platform::db::Database& base = platform::db::Database::byName(QStringLiteral("Data_Base"));
    auto n7 = notificacao(9207);
    n7->ListaAnexos.emplace_back(QStringLiteral("todos.pdf"), anexo(QStringLiteral("todos.pdf"), 0));
    const std::string linhas = "SELECT count(*) FROM velmo.notificacao WHERE id_processo_notificacao = 9201";
    base.startTransaction();
    EXPECT_TRUE(tela->notificar({{QStringLiteral("9207"), n7.get()}}));
    EXPECT_TRUE(base.inTransaction());
    EXPECT_EQ(consulta(linhas), "1");
    base.rollback();
    EXPECT_EQ(consulta(linhas), "0");
    EXPECT_EQ(consulta("SELECT count(*) FROM velmo.notificacao_anexo"), "0");
    base.startTransaction();
    EXPECT_TRUE(tela->notificar({{QStringLiteral("9207"), n7.get()}}));
    base.commit();
    EXPECT_EQ(consulta(linhas), "1");
}

TEST_F(Notificacao, TheSameFileNameInAnotherCaseIsRefused) {
    TAnexo a;
    a.nomeArquivo = QStringLiteral("Boleto.PDF");
    EXPECT_TRUE(tela->adicionarAnexo(a, 0));
    a.nomeArquivo = QStringLiteral("boleto.pdf");
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("ATENÇÃO: O Arquivo \" boleto.pdf\" já foi anexado. Por favor verifique."),
                  int(platform::ui::mrOk));
    EXPECT_FALSE(tela->adicionarAnexo(a, 0));
    EXPECT_EQ(tela->listaAnexos.size(), 1u);
}

// The composer: a question first; no ticked row is refused; an invalid address keeps the screen
// with its text; then one queued row per ticked recipient.
TEST_F(Notificacao, TheComposerQueuesOneRowPerTickedRecipient) {
    TEntidade e7, e8;
    e7.idEntidade = 9207;
    e8.idEntidade = 9208;
    tela->gerenciarNotificacoes(9201, QStringLiteral("VELMO_FIN.TITULO_RECEBER"), {{QStringLiteral("9207"), &e7}, {QStringLiteral("9208"), &e8}},
                                1, false);
    EXPECT_FALSE(tela->pnlAnexo->isVisibleTo(tela));
    EXPECT_EQ(tela->meMensagens->height(), 378);
    EXPECT_EQ(tela->cmbRemetente->currentText(), QStringLiteral("faturamento@frigorifico.com.br"));
    ASSERT_EQ(tela->grdDestinatario->ViewRowCount(), 2);

    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Deseja Enviar as Notificações?"), int(platform::ui::mrNo));
    tela->btnEnviar->Click();
    tela->b_DesmarcarTodos->Click();
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Deseja Enviar as Notificações?"), int(platform::ui::mrYes))
        .Expect(QStringLiteral("MessageDlg"), QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."),
                int(platform::ui::mrOk));
    tela->btnEnviar->Click();

    tela->grdDestinatario->SetChecked(0, QStringLiteral("SELECIONADO"), true);
    tela->edtAssunto->setText(QStringLiteral("Aviso"));
    tela->meMensagens->setPlainText(QStringLiteral("Mensagem digitada"));
    auto& d = *tela->qryDestinatario;
    d.First();
    d.Edit();
    d.FieldByName(QStringLiteral("EMAIL")).SetValue(QStringLiteral("cliente@mercado.com.br;"));
    d.Post();
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Deseja Enviar as Notificações?"), int(platform::ui::mrYes))
        .Expect(QStringLiteral("MessageDlg"), QStringLiteral("Email Inválido para a Entidade: 9207 - Entidade Sete!"), int(platform::ui::mrOk));
    tela->btnEnviar->Click();
    EXPECT_EQ(tela->meMensagens->toPlainText(), QStringLiteral("Mensagem digitada"));
    EXPECT_EQ(consulta("SELECT count(*) FROM velmo.notificacao WHERE id_processo_notificacao = 9201"), "0");

    d.First();
    d.Edit();
    d.FieldByName(QStringLiteral("EMAIL")).SetValue(QStringLiteral("cliente@mercado.com.br; compras@mercado.com.br"));
    d.Post();
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Deseja Enviar as Notificações?"), int(platform::ui::mrYes))
        .Expect(QStringLiteral("ShowMessage"), QStringLiteral("Notificações Geradas com Sucesso!"), QVariant());
    tela->btnEnviar->Click();
    EXPECT_EQ(consulta("SELECT string_agg(chave || '|' || destinatario || '|' || remetente || '|' || enviada, ' / ') "
                       "FROM velmo.notificacao WHERE id_processo_notificacao = 9201"),
              "9207|cliente@mercado.com.br; compras@mercado.com.br|faturamento@frigorifico.com.br|0");
    // The typed addresses are the entity's now.
    EXPECT_EQ(consulta("SELECT string_agg(tipo_mail || ':' || email, ',' ORDER BY email) FROM velmo_ven.entidade_email WHERE id_entidade = 9207"),
              "PE:cliente@mercado.com.br,PE:compras@mercado.com.br");
}
