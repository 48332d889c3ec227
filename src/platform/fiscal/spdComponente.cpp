#include "platform/fiscal/spdComponente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include "platform/db/Sql.h"
#include "platform/fiscal/Esquema.h"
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

namespace {

// The kit's database when it has one; a kit used on its own keeps what it signed in memory.
platform::db::Database* BancoDoKit(const QString& nome) {
    platform::db::Database* db = platform::db::Database::find(nome);
    return db && db->connected() ? db : nullptr;
}

struct Processo {
    const char* raiz;
    const char* versao;
    const char* ns;
    const char* esquema;
};

// The processed document of a signed document, by its root.
const Processo* ProcessoDe(const QByteArray& assinado) {
    static const Processo kProcessos[] = {
        {"nfeProc", "4.00", "http://www.portalfiscal.inf.br/nfe", "nfe-4.00/procNFe_v4.00.xsd"},
        {"cteProc", "4.00", "http://www.portalfiscal.inf.br/cte", "cte-4.00/procCTe_v4.00.xsd"},
        {"mdfeProc", "3.00", "http://www.portalfiscal.inf.br/mdfe", "mdfe-3.00/procMDFe_v3.00.xsd"},
    };
    if (assinado.startsWith("<NFe")) return &kProcessos[0];
    if (assinado.startsWith("<CTe")) return &kProcessos[1];
    if (assinado.startsWith("<MDFe")) return &kProcessos[2];
    return nullptr;
}

}  // namespace

void TspdComponente::GuardaAssinados(const QHash<QString, QByteArray>& documentos) {
    if (documentos.isEmpty()) return;
    QJsonArray lista;
    for (auto it = documentos.constBegin(); it != documentos.constEnd(); ++it) {
        assinados_.insert(it.key(), it.value());
        lista.append(QJsonObject{{QStringLiteral("chave"), it.key()}, {QStringLiteral("xml"), QString::fromUtf8(it.value())}});
    }
    if (BancoDoKit(BancoDados))
        platform::db::Sql(kKit_GuardaAssinados, {{"DOCUMENTOS", QString::fromUtf8(QJsonDocument(lista).toJson(QJsonDocument::Compact))}}, BancoDados)
            .Exec();
}

QHash<QString, QByteArray> TspdComponente::Assinados(const QStringList& chaves) const {
    QHash<QString, QByteArray> r;
    QJsonArray faltam;
    for (const QString& c : chaves) {
        const auto it = assinados_.constFind(c);
        if (it != assinados_.constEnd()) r.insert(c, *it);
        else if (!c.isEmpty()) faltam.append(c);
    }
    if (faltam.isEmpty() || !BancoDoKit(BancoDados)) return r;
    platform::db::Sql q(kKit_DocumentosAssinados, {{"CHAVES", QString::fromUtf8(QJsonDocument(faltam).toJson(QJsonDocument::Compact))}}, BancoDados);
    for (platform::db::Query& l = q.Open(); !l.Eof(); l.Next())
        r.insert(l.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), l.FieldByName(QStringLiteral("XML")).AsString().toUtf8());
    return r;
}

bool TspdComponente::GravaProcessado(const QByteArray& documento, const QByteArray& protocolo, const QString& arquivo) {
    const QByteArray assinado = SemDeclaracao(documento);
    const Processo* p = ProcessoDe(assinado);
    if (!p) return false;
    const QByteArray proc = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + p->raiz + " versao=\"" + p->versao + "\" xmlns=\"" +
                            p->ns + "\">" + assinado + protocolo + "</" + p->raiz + '>';
    ValidaEsquema(proc, QString::fromLatin1(p->esquema));
    GravaArquivo(arquivo, proc);
    return true;
}

}  // namespace platform::fiscal
