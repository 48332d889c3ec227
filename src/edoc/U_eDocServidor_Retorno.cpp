#include "edoc/U_eDocServidor.h"

#include <QHash>

#include "edoc/U_eDocServidor_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"

namespace edoc {

namespace {

// Reads the field at `pos` up to the next delimiter and moves `pos` past it; the whole rest when
// none follows. A position rather than a shrinking copy of the rest: a line has a dozen fields.
QString campo(const QString& linha, qsizetype& pos, const QString& d) {
    if (pos >= linha.size()) return {};
    const qsizetype i = d.isEmpty() ? -1 : d.size() == 1 ? linha.indexOf(d.front(), pos) : linha.indexOf(d, pos);
    if (i < 0) {
        const QString todo = linha.mid(pos);
        pos = linha.size();
        return todo;
    }
    const QString f = linha.mid(pos, i - pos);
    pos = i + d.size();
    return f;
}

QString letraSituacao(const QString& palavra, const QString& motivo, bool epec, TAbaRetorno aba) {
    const QString p = palavra.toUpper(), m = motivo.toUpper();
    QString s = palavra;
    if (p == QLatin1String("ENCERRADA")) s = QStringLiteral("E");
    else if (p == QLatin1String("AUTORIZADA")) s = QStringLiteral("A");
    else if (p == QLatin1String("CANCELADA")) s = QStringLiteral("C");
    else if (p == QLatin1String("DENEGADA")) s = QStringLiteral("G");
    else if ((p == QLatin1String("REJEITADA") || p == QLatin1String("INUTILIZADA")) && !m.contains(QLatin1String("AUTORIZADO")) && !epec)
        s = QStringLiteral("D");
    else if ((p == QLatin1String("REJEITADA") || p == QLatin1String("RECEBIDA")) && (m.contains(QLatin1String("AUTORIZADO")) || epec))
        s = QStringLiteral("P");
    for (const char* forca : {"INDEVIDO", "EXISTE CT-E JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE"})
        if (m.contains(QLatin1String(forca))) return QStringLiteral("P");
    if (aba == TAbaRetorno::MDFe && m.contains(QLatin1String("POSTERIOR A DATA/HORA"))) return QStringLiteral("P");
    return s;
}

}  // namespace

QString extrairXMLProc(const QString& campo, bool cte) {
    QString xml = campo.mid(9);
    const QString fim = cte ? QStringLiteral("</cteProc>") : QStringLiteral("</nfeProc>");
    const qsizetype f = xml.indexOf(fim);
    if (f >= 0) xml.truncate(f + fim.size());
    return xml;
}

// The database's description is a fixed function of the letter: read once per letter and thread.
QString descricaoSituacao(const QString& situacao) {
    thread_local QHash<QString, QString> lidas;
    if (const auto it = lidas.constFind(situacao); it != lidas.constEnd()) return *it;
    const QString d = platform::db::Sql(QString::fromUtf8(DescricaoSituacao_SQL)).Bind("situacao", situacao).Text();
    lidas.insert(situacao, d);
    return d;
}

TRetornoManager lerRetornoConsulta(const QString& retorno, std::int64_t id, const QString& d, TAbaRetorno aba) {
    try {
        TRetornoManager r;
        r.id_documento = id;
        const bool marcaEpec = retorno.contains(QLatin1String(" EPEC "));
        qsizetype pos = 0;
        r.protocolo = campo(retorno, pos, d);
        r.chaveAcesso = campo(retorno, pos, d);
        r.digitoChaveAcesso = r.chaveAcesso.right(1);
        r.formaEmissao = r.chaveAcesso.mid(34, 1);
        r.modeloDocumento = r.chaveAcesso.mid(20, 2);
        r.EPEC = r.modeloDocumento == QLatin1String("55") && (marcaEpec || r.formaEmissao == QLatin1String("4"));
        r.codigoRetorno = campo(retorno, pos, d);
        r.descricaoRetorno = campo(retorno, pos, d);
        const QString palavra = campo(retorno, pos, d);
        r.eMailEnviado = campo(retorno, pos, d);
        r.destinatariosEmail = campo(retorno, pos, d);
        r.dataCancelamento = campo(retorno, pos, d);
        r.dataAutorizacao = campo(retorno, pos, d);
        r.numero_documento = campo(retorno, pos, d);
        r.serie_documento = campo(retorno, pos, d);
        r.protocoloCancelamento = campo(retorno, pos, d);
        if (aba == TAbaRetorno::MDFe) {
            r.dataEncerramento = campo(retorno, pos, d);
            r.protocoloEncerramento = campo(retorno, pos, d);
        } else if (!QStringView(retorno).mid(pos).trimmed().isEmpty()) {
            r.xmlDestinatario = extrairXMLProc(retorno.mid(pos), aba == TAbaRetorno::CTe);
        }
        r.situacao = letraSituacao(palavra, r.descricaoRetorno, r.EPEC, aba);
        if (!r.situacao.isEmpty())
            r.descricaoSituacao = aba == TAbaRetorno::NFSe ? r.situacao : descricaoSituacao(r.situacao);
        return r;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r") +
                             QString::fromUtf8(e.what()));
    }
}

QString marcaContingencia(const QString& modo, const QString& linha) {
    const QString l = linha.toUpper();
    auto tem = [&](const char* t) { return l.contains(QLatin1String(t)); };
    if (modo == QLatin1String("FS-DA")) return tem("REGISTRADA") && tem("999") ? modo : QString();
    if (modo == QLatin1String("CONTINGENCIA")) return tem("REGISTRADA") ? modo : QString();
    if (modo == QLatin1String("DPEC")) return tem("DPEC") && tem("124") && tem("RECEBIDO") ? modo : QString();
    if (modo == QLatin1String("EPEC")) return tem("EPEC") && tem("124") && (tem("RECEBIDO") || tem("ENVIAD")) ? modo : QString();
    return {};
}

TRetornoManager lerRetornoDocumento(std::int64_t id, const QString& chave, const QString& modo, const QString& linha,
                                    const QString& delimitador, TAbaRetorno aba,
                                    const std::function<TRetornoManager(const QString&, std::int64_t)>& consultar) {
    try {
        const QString marca = marcaContingencia(modo, linha);
        TRetornoManager r = consultar ? consultar(chave, id) : lerRetornoConsulta(linha, id, delimitador, aba);
        r.id_documento = id;
        if (r.EPEC && r.codigoRetorno == QLatin1String("468"))
            r.descricaoRetorno += QStringLiteral(
                "\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe Novamente.");
        if (!marca.isEmpty()) {
            r.codigoRetorno = marca == QLatin1String("FS-DA") || marca == QLatin1String("CONTINGENCIA") ? QStringLiteral("999")
                                                                                                       : QStringLiteral("124");
            r.situacao = QStringLiteral("P");
            r.descricaoSituacao = QStringLiteral("Processamento");
            r.descricaoRetorno = modo == QLatin1String("CONTINGENCIA") ? QStringLiteral("MDFe emitido em Contingência")
                                                                       : QStringLiteral("NFe emitida em Contingência ") + modo;
            r.descricaoFormaEmissao = modo;
        }
        return r;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r") +
                             QString::fromUtf8(e.what()));
    }
}

}  // namespace edoc
