#include "platform/fiscal/spdComponente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/db/Sql.h"
#include "platform/fiscal/Kit_SQL.h"

namespace platform::fiscal {

TspdComponente::TspdComponente(const QString& documento) : documento_(documento) {}
TspdComponente::~TspdComponente() = default;

QString TspdComponente::PastaKit(const QString& nome) const {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString p = QDir(base).filePath(QStringLiteral("velmo/fiscal/") + documento_ + u'/' + nome);
    if (!QDir().mkpath(p)) throw ErroConfiguracao(QStringLiteral("A pasta %1 não pôde ser criada.").arg(p));
    return p + u'/';
}

void TspdComponente::SetSenhaCertificado(const QString& senha) {
    senha_ = senha;
    certificado_.reset();
}

void TspdComponente::DefineCertificado(const QString& caminho, const QString& senha) {
    if (!caminho.isEmpty() && !QFileInfo(caminho).isFile())
        throw ErroCertificado(QStringLiteral("O arquivo do certificado digital não foi encontrado: %1.").arg(caminho));
    CaminhoCertificado = caminho;
    SetSenhaCertificado(senha);
}

void TspdComponente::LoadConfig(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroConfiguracao(QStringLiteral("O arquivo de configuração %1 não pôde ser lido.").arg(arquivo));
    configuracao_ = os::IniText::parse(QString::fromUtf8(f.readAll()));
    const auto le = [this](const QString& secao, const char* chave, QString& destino) {
        const QString v = configuracao_.readString(secao, QString::fromLatin1(chave), QString());
        if (!v.isEmpty()) destino = v;
    };
    le(QStringLiteral("DEFAULT"), "CNPJ", CNPJ);
    le(QStringLiteral("DEFAULT"), "UF", UF);
    le(QStringLiteral("DEFAULT"), "CaminhoCertificado", CaminhoCertificado);
    if (impressao_) le(secaoImpressao_, "LogotipoEmitente", impressao_->LogotipoEmitente);
}

QString TspdComponente::Configuracao(const QString& secao, const QString& chave) const {
    return configuracao_.readString(secao, chave, QString());
}

void TspdComponente::CarregarEmpresa(qint64 codigoEmpresa, const QString& databaseName) {
    platform::db::Sql q(QString::fromLatin1(kKit_ParametrosEmpresa), databaseName);
    q.Bind("CODIGO_EMPRESA", codigoEmpresa);
    platform::db::Query& r = q.Open();
    if (r.Eof())
        throw ErroConfiguracao(
            QStringLiteral("Os parâmetros de NF-e da empresa %1 não estão cadastrados (velmo_nfe.parametros).").arg(codigoEmpresa));
    CaminhoCertificado = r.FieldByName(QStringLiteral("CAMINHO_CERTIFICADO")).AsString();
    SetSenhaCertificado(r.FieldByName(QStringLiteral("SENHA_CERTIFICADO")).AsString());
    UF = r.FieldByName(QStringLiteral("UF")).AsString().trimmed();
    QString cnpj;
    for (QChar c : r.FieldByName(QStringLiteral("CGC")).AsString())
        if (c.isDigit()) cnpj += c;
    CNPJ = cnpj;
}

QString TspdComponente::Excecao(const QString& classe, const QString& mensagem) const {
    return QStringLiteral("EXCEPTION") + Delimitador + classe + Delimitador + mensagem;
}

QString TspdComponente::Responde(const std::function<QString()>& chamada) const {
    try {
        return chamada();
    } catch (const ErroKit& e) {
        return Excecao(QString::fromLatin1(e.classe()), e.mensagem());
    } catch (const std::exception& e) {
        return Excecao(QStringLiteral("EspdException"), QString::fromUtf8(e.what()));
    }
}

const Certificado& TspdComponente::CertificadoAberto() {
    if (!certificado_ || certificadoDe_ != CaminhoCertificado) {
        certificado_.reset();
        certificado_.emplace(Certificado::Abre(CaminhoCertificado, senha_));
        certificadoDe_ = CaminhoCertificado;
    }
    return *certificado_;
}

QDateTime TspdComponente::VencimentoCertificado() { return CertificadoAberto().vencimento(); }

}  // namespace platform::fiscal
