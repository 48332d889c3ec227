#include "integrations/U_Notify.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "integrations/U_Notify_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"

namespace integrations {

using platform::db::Database;
using platform::db::Sql;

namespace {

// A failure of one step: the caption of its message and the reason.
struct FalhaNotificacao {
    QString prefixo, motivo;
};

QString motivoFalha(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::db::DbError*>(&e)) {
        // The routines' own refusals are worded for the clerk; other server texts are not.
        if (erro->sqlState == QLatin1String("P0001") || !erro->serverMessage.isEmpty()) return erro->message();
        return QStringLiteral("falha no banco de dados (código %1).")
            .arg(erro->sqlState.isEmpty() ? QStringLiteral("desconhecido") : erro->sqlState);
    }
    if (const auto* erro = dynamic_cast<const rtl::Exception*>(&e)) return erro->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

bool TEntidade::adicionarTag(const QVariant& variavel, const QVariant& valor) {
    for (auto& tag : ListaTags)
        if (tag.first.toString() == variavel.toString()) {
            tag.second = valor;
            return true;
        }
    ListaTags.emplace_back(variavel, valor);
    return true;
}

TNotificacoes::TNotificacoes() = default;

QString SubstituiTags(const QString& texto, const TEntidade& entidade) {
    QString r = texto;
    for (const auto& [variavel, valor] : entidade.ListaTags)
        if (!variavel.toString().isEmpty()) r.replace(variavel.toString(), valor.isNull() ? QString() : valor.toString());
    return r;
}

TF_Notify::TF_Notify(Form* owner) : Form(owner) { setObjectName(QStringLiteral("F_Notify")); }

QString TF_Notify::getTamanhoArquivoFormatado(const QString& Caminho) {
    const QFileInfo info(Caminho);
    if (Caminho.isEmpty() || !info.exists()) return QString();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const double bytes = double(info.size());
    if (bytes < 1024) return QStringLiteral("%1 bytes").arg(info.size());
    if (bytes < 1024.0 * 1024) return br.toString(bytes / 1024, 'f', 2) + QStringLiteral(" KB");
    return br.toString(bytes / (1024.0 * 1024), 'f', 2) + QStringLiteral(" MB");
}

bool TF_Notify::notificar(const ListaNotificacoes& pListaNotificacoes) {
    Database& db = Database::byName(QStringLiteral("Data_Base"));
    for (const auto& item : pListaNotificacoes) {
        TNotificacoes& n = *item.second;
        QStringList nomes;
        for (const auto& anexo : n.ListaAnexos) nomes << anexo.first;
        n.Entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), nomes.join(QStringLiteral("; ")));
        FalhaNotificacao falha{QStringLiteral("Erro ao gerar Notificação. Erro: "), {}};
        try {
            // A notification without its attachments would mail a slip-less notice.
            platform::db::EmSavepoint(db, QStringLiteral("notificacao"), [&] {
                const QVariant id = Sql(QString::fromUtf8(Notificacao_Sequencia_SQL)).Value();
                Sql(QString::fromUtf8(Notificacao_Insere_SQL))
                    .Bind("ID_NOTIFICACAO", id)
                    .Bind("ID_PROCESSO", n.idProcesso)
                    .Bind("REMETENTE", n.remetente)
                    .Bind("DESTINATARIO", n.destinatario)
                    .Bind("TABELA", n.tabela)
                    .Bind("CHAVE", n.chave.toString())
                    .Bind("CODIGO_EMPRESA", n.codigoEmpresa)
                    .Bind("ASSUNTO", SubstituiTags(n.assunto.toString(), n.Entidade))
                    .Bind("MENSAGEM", SubstituiTags(n.mensagem.toString(), n.Entidade))
                    .Exec();
                falha.prefixo = QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ");
                for (const auto& anexo : n.ListaAnexos) {
                    QFile f(anexo.second->caminhoArquivo.toString());
                    if (!f.open(QIODevice::ReadOnly))
                        throw rtl::Exception(QStringLiteral("não foi possível ler o arquivo %1.").arg(anexo.first));
                    Sql s(QString::fromUtf8(NotificacaoAnexo_Insere_SQL));
                    s.Bind("ID_NOTIFICACAO", id).Bind("NOME_ARQUIVO", anexo.first);
                    s.Param(QStringLiteral("ARQUIVO")).setAsBlob(f.readAll());
                    s.Exec();
                }
            });
        } catch (const std::exception& e) {
            falha.motivo = motivoFalha(e);
            platform::ui::MessageDlg(falha.prefixo + falha.motivo, platform::ui::MsgDlgType::mtError, platform::ui::mbOK);
            return false;
        }
    }
    return true;
}

}  // namespace integrations
