#include "invoicing/U_NFe_Arquivo.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"

namespace invoicing::nfe {

namespace {
const QString kCR = QString(QChar(13));
}

Campos LinhaCampos(platform::db::DataSet& ds) {
    Campos c;
    for (int i = 0; i < ds.FieldCount(); ++i) c.definir(ds.Fields(i).FieldName(), ds.Fields(i).AsString());
    return c;
}

QList<Campos> LinhasCampos(platform::db::DataSet& ds) {
    QList<Campos> linhas;
    for (; !ds.Eof(); ds.Next()) linhas << LinhaCampos(ds);
    return linhas;
}

QString MensagemQuantidade(int count) {
    return QStringLiteral("Foram selecionadas %1 notas; gere o arquivo NF-e de no máximo %2 notas por vez.").arg(count).arg(kMaxNotas);
}

void VerificaQuantidade(int count) {
    if (count > kMaxNotas) throw rtl::Exception(MensagemQuantidade(count));
}

bool TipoEntrada(const QString& tpnf) {
    return tpnf == "DS" || tpnf == "FE" || tpnf == "ES" || tpnf == "EC";
}

void GravaArquivoTexto(const QString& tpnf, qint64 sequencialNota, const QString& texto) {
    try {
        platform::db::Sql("CALL velmo_mat.grava_arquivo_texto_nfe(:ENTRADA, :SEQUENCIAL_NOTA, :NFE)")
            .Bind("ENTRADA", TipoEntrada(tpnf))
            .Bind("SEQUENCIAL_NOTA", sequencialNota)
            .Bind("NFE", texto)
            .Exec();
    } catch (const platform::db::DbError& e) {
        throw rtl::Exception(QStringLiteral(" - Erro ao registro de log: ") + kCR +
                             QStringLiteral("Falha no banco de dados ao guardar o texto da nota (código %1).")
                                 .arg(e.sqlState.isEmpty() ? QStringLiteral("desconhecido") : e.sqlState));
    }
}

void SalvaArquivo(const QString& pasta, const QString& nome, const QByteArray& conteudo) {
    QSaveFile f(QDir(pasta).filePath(nome));
    QString causa;
    if (!f.open(QIODevice::WriteOnly))
        causa = QStringLiteral("Não foi possível criar o arquivo.");
    else if (f.write(conteudo) != conteudo.size() || !f.commit())
        causa = QStringLiteral("Não foi possível gravar o arquivo.");
    if (causa.isEmpty()) return;
    throw rtl::Exception(QStringLiteral(" - Erro ao salvar o arquivo: ") + nome + kCR +
                         QStringLiteral("Verifique se o caminho ") + pasta + QStringLiteral(" está acessível.") +
                         kCR + causa);
}

std::optional<QUrl> UrlEmissorWeb(const QString& host, const QString& porta, QString* motivo) {
    static const QRegularExpression nomeHost(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252})$"));
    static const QRegularExpression numero(QStringLiteral("^[0-9]{1,5}$"));
    auto recusa = [&](const QString& m) -> std::optional<QUrl> {
        if (motivo) *motivo = m;
        return std::nullopt;
    };
    if (!nomeHost.match(host).hasMatch())
        return recusa(QStringLiteral("O endereço do emissor NF-e (\"%1\") nos parâmetros de vendas não é válido.")
                          .arg(host));
    const int p = porta.toInt();
    if (!numero.match(porta).hasMatch() || p < 1 || p > 65535)
        return recusa(QStringLiteral("A porta do emissor NF-e (\"%1\") nos parâmetros de vendas não é válida.")
                          .arg(porta));
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(p);
    url.setPath(QStringLiteral("/velmo-nfe/"));
    if (!url.isValid()) return recusa(QStringLiteral("O endereço do emissor NF-e não é válido."));
    return url;
}

}  // namespace invoicing::nfe
