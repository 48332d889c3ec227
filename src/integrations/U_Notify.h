#pragma once
// The e-mail notification queue: the objects of one notification (recipient entity with its
// template variables, attachments) and the composer screen "Notificação", which turns a list of
// entities into one queued e-mail per ticked recipient. The library never mails: a sender
// outside it delivers the rows of velmo.notificacao (and their attachments) left with enviada 0.
// The slip service calls notificar directly, without showing the screen.
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

class QTreeWidget;

namespace integrations {

class TTag {
public:
    QVariant variavel, valor;
};

class TEntidade {
public:
    QVariant idEntidade;
    // The template variables under their text, in the order added.
    std::vector<std::pair<QString, std::unique_ptr<TTag>>> ListaTags;
    // Appends the tag under its variable's text; answers false.
    bool adicionarTag(std::unique_ptr<TTag> tag);
    // A new tag with copies of both.
    bool adicionarTag(const QVariant& variavel, const QVariant& valor);
    // The tag of a variable (same text), or null.
    TTag* tag(const QString& variavel) const;
};

class TAnexo {
public:
    // idEntidade 0: for every entity's notification.
    QVariant nomeArquivo, caminhoArquivo, tamanhoArquivo, idEntidade{0};
};

// The attachments under their file names.
using ListaAnexos = std::vector<std::pair<QString, std::unique_ptr<TAnexo>>>;

class TNotificacoes {
public:
    TNotificacoes();
    QVariant chave, tabela, remetente, destinatario, assunto, mensagem, nome, codigoEmpresa, idProcesso;
    integrations::ListaAnexos ListaAnexos;
    TEntidade Entidade;
};

// Notifications under their keys as text.
using ListaNotificacoes = std::vector<std::pair<QString, TNotificacoes*>>;
// The caller's entities under their ids as text; the caller owns them.
using ListaEntidades = std::vector<std::pair<QString, TEntidade*>>;

// The text with every variable replaced by its value: in list order, every occurrence, whatever
// the letter case.
QString SubstituiVariavelMensagem(const std::vector<std::pair<QString, std::unique_ptr<TTag>>>& ListaTags,
                                  const QString& mensagemOriginal);
// An address as the queue takes it: 8 characters or more, one "@", a ".", neither "." nor "@" at
// either end or beside the "@", and none of the accented letters and signs of the refused list.
bool ValidaEmail(const QString& email);
// "#.## bytes" up to 1024, then Kb, Mb and Gb (powers of 1024).
QString FormataTamanho(long long bytes);
// The file's size in bytes; -1 when there is no such file.
long long TamanhoArquivoBytes(const QString& caminho);

class TF_Notify : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Notify(Form* owner = nullptr);
    ~TF_Notify() override;

    platform::ui::Panel *pnlTopo, *pnlDestinatario, *pnlAnexo, *pnlBotoes;
    platform::ui::Label *lblRemetente, *lblAssunto, *lblMensagem;
    platform::ui::ComboBox* cmbRemetente;
    platform::ui::Edit* edtAssunto;
    platform::ui::SpeedButton* btnLocalizarAssunto;
    platform::ui::Memo* meMensagens;
    platform::db::MemTable* qryDestinatario;
    platform::ui::DataSource* dsDestinatario;
    platform::ui::Grid* grdDestinatario;
    platform::ui::SpeedButton *btnEmailDestinatario, *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
    QTreeWidget* lvAnexos;
    platform::ui::Button *btnAnexarArquivo, *btnRemoverAnexo, *btnEnviar;

    long long idProcesso = 0, codigoEmpresa = 0;
    QString vTabela;
    // The screen's attachments (entity 0 unless added for one entity).
    integrations::ListaAnexos listaAnexos;

    // Prepares the screen: process, table, the caller's entities (one grid row each), company,
    // and whether the attachment panel shows (message memo 248 pixels high with it, 378 without).
    void gerenciarNotificacoes(long long idTipoProcesso, const QString& tabela, const ListaEntidades& ListaEntidade,
                               long long vCodigoEmpresa, bool vExibiListaAnexos);
    void alimentarGridDestinatario();
    // Queues every notification; an error dialog per failed notification or attachment, the
    // next one still queued. Each notification lands with its attachments or not at all, inside
    // the caller's open transaction (never committing it) or in one of its own. False when
    // anything failed.
    bool notificar(const ListaNotificacoes& pListaNotificacoes);
    // The first fault (empty message, sender, subject or recipient, an invalid address) warns
    // and answers false.
    bool validarListaDeEmail(const ListaNotificacoes& pListaNotificacoes);
    // The typed addresses registered on their entities (kind by the process); a failed insert
    // is ignored.
    void GravaEmailsEntidade(const ListaNotificacoes& pListaNotificacoes);
    // A copy of the attachment for that entity; a file name already there (any case) is refused
    // with a warning.
    bool adicionarAnexo(const TAnexo& anexo, const QVariant& idEntidade);
    void removerAnexo(const QString& nomeArquivo);
    QString getTamanhoArquivoFormatado(const QString& caminho);

    void FormShow(QObject* sender) override;
    void btnLocalizarAssuntoClick(QObject* sender);
    void btnEmailDestinatarioClick(QObject* sender);
    void btnAnexarArquivoClick(QObject* sender);
    void btnRemoverAnexoClick(QObject* sender);
    void btnEnviarClick(QObject* sender);

private:
    // The notifications of the ticked rows; they own nothing of the caller's.
    std::vector<std::unique_ptr<TNotificacoes>> alimentarListaNotificacoes();
    QString tipoEmailProcesso() const;
    void marcaTodos(int modo);
    void listaAnexo(const TAnexo& a);
    ListaEntidades ListaEntidades_;
};

}  // namespace integrations
