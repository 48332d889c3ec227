#pragma once
// The notification composer: the objects of one e-mail notification (recipients, template
// variables, attachments) and the writer that puts notifications into the queue tables, from
// which the server-side sender mails them. The form is never shown.
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/Form.h"

namespace integrations {

class TEntidade {
public:
    QVariant idEntidade;
    // The template variables and their values, in the order added.
    std::vector<std::pair<QVariant, QVariant>> ListaTags;
    // A variable added again takes the new value.
    bool adicionarTag(const QVariant& variavel, const QVariant& valor);
};

class TAnexo {
public:
    QVariant nomeArquivo, caminhoArquivo, tamanhoArquivo, idEntidade;
};

class TNotificacoes {
public:
    TNotificacoes();
    QVariant chave, tabela, remetente, destinatario, assunto, mensagem, nome, codigoEmpresa, idProcesso;
    TEntidade Entidade;
    // The attachments under their file names.
    std::vector<std::pair<QString, std::unique_ptr<TAnexo>>> ListaAnexos;
};

// Notifications under their keys as text.
using ListaNotificacoes = std::vector<std::pair<QString, TNotificacoes*>>;

class TF_Notify : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Notify(Form* owner = nullptr);

    // The file's size for display ("532 bytes", "12,50 KB", "3,20 MB"); empty for no file.
    QString getTamanhoArquivoFormatado(const QString& Caminho);
    // Writes each notification (type "E", the template variables replaced in its subject and
    // message, "<LISTA_ANEXO>" naming the attachments) with its attachments' contents. Each
    // notification lands whole or not at all. A failure shows "Erro ao gerar Notificação. Erro: "
    // or "Erro ao gerar Anexo Notificação. Erro: " with its reason and gives false; the
    // notifications written before it stay.
    bool notificar(const ListaNotificacoes& pListaNotificacoes);
};

// The template's text with every variable of the entity replaced by its value.
QString SubstituiTags(const QString& texto, const TEntidade& entidade);

}  // namespace integrations
