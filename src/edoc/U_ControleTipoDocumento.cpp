#include "edoc/U_ControleTipoDocumento.h"

#include <pugixml.hpp>

#include <QRegularExpression>

#include <cstring>
#include <utility>

#include "platform/rtl/Errors.h"

namespace edoc {

namespace {

struct LetraSituacao {
    int cStat;
    char letra;
};

// The authority's codes that change a document's state; every other code sends it back to typing.
constexpr LetraSituacao kLetras[] = {
    {1, 'A'},   {100, 'A'}, {138, 'A'},                                   // authorised
    {3, 'C'},   {101, 'C'}, {135, 'C'}, {151, 'C'},                       // cancelled
    {103, 'P'}, {104, 'P'}, {105, 'P'}, {204, 'P'}, {501, 'P'},           // processing
    {110, 'G'},                                                           // denied
    {132, 'E'},                                                           // closed
    {656, 'X'},
};

// An element's name without its namespace prefix.
const char* local(const char* nome) {
    const char* p = nome;
    for (const char* c = nome; *c; ++c)
        if (*c == ':') p = c + 1;
    return p;
}

bool chamado(const pugi::xml_node& n, const char* nome) {
    return n.type() == pugi::node_element && std::strcmp(local(n.name()), nome) == 0;
}

QString valor(const pugi::xml_node& n) { return QString::fromUtf8(n.child_value()); }

// The element children of a node, in document order.
template <class F>
void filhos(const pugi::xml_node& n, F&& f) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) f(c, local(c.name()));
}

bool igual(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

QString motivoDoLeitor(pugi::xml_parse_status s) {
    switch (s) {
    case pugi::status_unrecognized_tag: return QStringLiteral("marcação não reconhecida");
    case pugi::status_bad_pi: return QStringLiteral("declaração ou instrução de processamento inválida");
    case pugi::status_bad_comment: return QStringLiteral("comentário inválido");
    case pugi::status_bad_cdata: return QStringLiteral("seção CDATA inválida");
    case pugi::status_bad_doctype: return QStringLiteral("declaração de tipo de documento inválida");
    case pugi::status_bad_pcdata: return QStringLiteral("texto inválido");
    case pugi::status_bad_start_element: return QStringLiteral("marca de abertura inválida");
    case pugi::status_bad_attribute: return QStringLiteral("atributo inválido");
    case pugi::status_bad_end_element: return QStringLiteral("marca de fechamento inválida");
    case pugi::status_end_element_mismatch: return QStringLiteral("marca de fechamento sem a abertura correspondente ou texto incompleto");
    default: return QStringLiteral("falha do leitor de XML");
    }
}

[[noreturn]] void malFormado(const QByteArray& dados, std::ptrdiff_t byte, const QString& motivo) {
    const qsizetype ate = qBound<qsizetype>(0, qsizetype(byte), dados.size());
    const qsizetype caractere = QString::fromUtf8(dados.constData(), ate).size() + 1;
    throw rtl::Exception(QStringLiteral("A resposta da SEFAZ não é um XML bem formado: %1 (caractere %2).").arg(motivo).arg(caractere));
}

// The answer's document, kept while its elements are read.
class Documento {
public:
    // False when the text holds no element at all; raises when it is not well-formed.
    bool abre(const QString& resposta) {
        dados_ = resposta.toUtf8();
        // As a fragment, so that text or a second element after the first is seen and refused; in
        // place, on the copy this object keeps, so a long answer is not copied once more.
        const pugi::xml_parse_result ok = doc_.load_buffer_inplace(dados_.data(), size_t(dados_.size()),
                                                                   pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
        if (!ok) malFormado(dados_, ok.offset, motivoDoLeitor(ok.status));
        pugi::xml_node texto;
        for (pugi::xml_node c = doc_.first_child(); c; c = c.next_sibling()) {
            if (c.type() == pugi::node_element) {
                if (raiz_) malFormado(dados_, c.offset_debug(), QStringLiteral("mais de um elemento no documento"));
                raiz_ = c;
            } else if ((c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) && !texto) {
                texto = c;
            }
        }
        if (!raiz_) return false;
        if (texto) malFormado(dados_, texto.offset_debug(), QStringLiteral("texto fora do elemento do documento"));
        return true;
    }
    const pugi::xml_node& raiz() const { return raiz_; }

private:
    QByteArray dados_;
    pugi::xml_document doc_;
    pugi::xml_node raiz_;
};

// The information element (infProt) of a protocol, for each of its children.
template <class F>
void informacao(const pugi::xml_node& prot, F&& f) {
    filhos(prot, [&](const pugi::xml_node& inf, const char* n) {
        if (igual(n, "infProt")) filhos(inf, f);
    });
}

// The infEvento of an event answer (retEvento, retEventoCTe, retEventoMDFe), for each child.
template <class F>
void infEvento(const pugi::xml_node& ret, F&& f) {
    filhos(ret, [&](const pugi::xml_node& inf, const char* n) {
        if (igual(n, "infEvento")) filhos(inf, f);
    });
}

// One event of the general reader: a cancellation (110111) or, for an MDF-e, a closing (110112).
// Its values are known only once its tpEvento is read, which the layouts put after the key.
void leEventoDocumento(TRetornoManager& r, const pugi::xml_node& ret, const char* nomeChave, bool aceitaEncerramento) {
    filhos(ret, [&](const pugi::xml_node& inf, const char* n) {
        if (!igual(n, "infEvento")) return;
        QString tipo, chave, protocolo, data;
        bool temChave = false, temProtocolo = false, temData = false;
        filhos(inf, [&](const pugi::xml_node& c, const char* m) {
            if (igual(m, "tpEvento")) tipo = valor(c);
            else if (igual(m, nomeChave)) chave = valor(c), temChave = true;
            else if (igual(m, "nProt")) protocolo = valor(c), temProtocolo = true;
            else if (igual(m, "dhRegEvento")) data = FormataDataHoraSefaz(valor(c)), temData = true;
        });
        const bool cancelamento = tipo == QLatin1String("110111");
        const bool encerramento = aceitaEncerramento && tipo == QLatin1String("110112");
        if (!cancelamento && !encerramento) return;
        if (temChave) r.chaveAcesso = chave;
        if (temProtocolo) (cancelamento ? r.protocoloCancelamento : r.protocoloEncerramento) = protocolo;
        if (temData) (cancelamento ? r.dataCancelamento : r.dataEncerramento) = data;
    });
}

// retEvento of a retEnvEvento in the general reader: any event type.
void leEnvEvento(TRetornoManager& r, const pugi::xml_node& ret) {
    infEvento(ret, [&](const pugi::xml_node& c, const char* n) {
        if (igual(n, "cStat")) r.situacao = valor(c);
        else if (igual(n, "xMotivo")) r.descricaoSituacao = valor(c);
        else if (igual(n, "chNFe")) r.chaveAcesso = valor(c);
        else if (igual(n, "nProt")) r.protocoloCancelamento = valor(c);
        else if (igual(n, "dhRegEvento")) r.dataCancelamento = FormataDataHoraSefaz(valor(c));
    });
}

// An element met by the general reader, inside `pai` (the document element when `naRaiz`).
void leGeral(TRetornoManager& r, const char* pai, const pugi::xml_node& e, const char* n, bool naRaiz) {
    if (naRaiz && igual(n, "cStat")) {
        r.situacao = valor(e);
    } else if (naRaiz && igual(n, "xMotivo")) {
        r.descricaoSituacao = valor(e);
    } else if (igual(n, "protNFe") || igual(n, "protMDFe") || igual(n, "protCTe")) {
        const char* chave = igual(n, "protNFe") ? "chNFe" : igual(n, "protMDFe") ? "chMDFe" : "chCTe";
        informacao(e, [&](const pugi::xml_node& c, const char* m) {
            if (igual(m, chave)) r.chaveAcesso = valor(c);
            else if (igual(m, "nProt")) r.protocolo = valor(c);
            else if (igual(m, "dhRecbto")) r.dataAutorizacao = FormataDataHoraSefaz(valor(c));
        });
    } else if (igual(n, "retCancNFe")) {
        filhos(e, [&](const pugi::xml_node& inf, const char* m) {
            if (!igual(m, "infCanc")) return;
            filhos(inf, [&](const pugi::xml_node& c, const char* k) {
                if (igual(k, "chNFe")) r.chaveAcesso = valor(c);
                else if (igual(k, "nProt")) r.protocoloCancelamento = valor(c);
                else if (igual(k, "dhRecbto")) r.dataCancelamento = FormataDataHoraSefaz(valor(c));
            });
        });
    } else if (igual(n, "procEventoNFe") || igual(n, "procEventoCTe") || igual(n, "procEventoMDFe") || igual(n, "retEnvEvento")) {
        filhos(e, [&](const pugi::xml_node& c, const char* m) { leGeral(r, n, c, m, false); });
    } else if (igual(n, "retEvento") && igual(pai, "retEnvEvento")) {
        leEnvEvento(r, e);
    } else if (igual(n, "retEvento") && igual(pai, "procEventoNFe")) {
        leEventoDocumento(r, e, "chNFe", false);
    } else if (igual(n, "retEventoCTe") && igual(pai, "procEventoCTe")) {
        leEventoDocumento(r, e, "chCTe", false);
    } else if (igual(n, "retEventoMDFe") && igual(pai, "procEventoMDFe")) {
        leEventoDocumento(r, e, "chMDFe", true);
    }
}

QStringList linhas(const QString& texto) {
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList l = texto.split(quebra);
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

}  // namespace

QString SefazStatusLetter(int cStat) {
    for (const LetraSituacao& l : kLetras)
        if (l.cStat == cStat) return QString(QLatin1Char(l.letra));
    return QStringLiteral("D");
}

QString SefazStatusLetter(const QString& cStat) {
    bool ok = false;
    const int c = cStat.trimmed().toInt(&ok);
    return ok ? SefazStatusLetter(c) : QStringLiteral("D");
}

TRetornoManager ParseSefazReturnSimples(const QString& resposta) {
    TRetornoManager r;
    Documento d;
    if (!d.abre(resposta)) return r;
    filhos(d.raiz(), [&](const pugi::xml_node& c, const char* n) {
        if (igual(n, "cStat")) r.situacao = valor(c);
        else if (igual(n, "xMotivo")) r.descricaoRetorno = valor(c);
    });
    r.XML = linhas(resposta);
    return r;
}

TRetornoManager ParseSefazReturnLote(const QString& resposta) {
    TRetornoManager r;
    Documento d;
    if (!d.abre(resposta)) return r;
    filhos(d.raiz(), [&](const pugi::xml_node& e, const char* n) {
        if (igual(n, "cStat")) {
            r.situacao = valor(e);
        } else if (igual(n, "xMotivo")) {
            r.descricaoSituacao = valor(e);
        } else if (igual(n, "infRec")) {
            filhos(e, [&](const pugi::xml_node& c, const char* m) {
                if (igual(m, "nRec")) r.recibo = valor(c);
            });
        } else if (igual(n, "protMDFe") || igual(n, "protCTe")) {
            const char* chave = igual(n, "protMDFe") ? "chMDFe" : "chCTe";
            informacao(e, [&](const pugi::xml_node& c, const char* m) {
                if (igual(m, chave)) r.chaveAcesso = valor(c);
                else if (igual(m, "nProt")) r.protocolo = valor(c);
                else if (igual(m, "dhRecbto")) r.dataAutorizacao = FormataDataHoraSefaz(valor(c));
            });
        }
    });
    return r;
}

TRetornoManager ParseSefazReturnEventoCTe(const QString& resposta) {
    TRetornoManager r;
    Documento d;
    if (!d.abre(resposta)) return r;
    const pugi::xml_node& raiz = d.raiz();
    if (chamado(raiz, "retEventoCTe")) {
        infEvento(raiz, [&](const pugi::xml_node& c, const char* n) {
            if (igual(n, "chCTe")) r.chaveAcesso = valor(c);
            else if (igual(n, "nProt")) r.protocolo = valor(c);
            else if (igual(n, "dhRegEvento")) r.dataAutorizacao = FormataDataHoraSefaz(valor(c));
            else if (igual(n, "cStat")) r.situacao = valor(c);
            else if (igual(n, "xMotivo")) r.descricaoSituacao = valor(c);
        });
    } else if (chamado(raiz, "retEnvEvento")) {
        filhos(raiz, [&](const pugi::xml_node& ret, const char* n) {
            if (!igual(n, "retEvento")) return;
            infEvento(ret, [&](const pugi::xml_node& c, const char* m) {
                if (igual(m, "xMotivo")) r.descricaoRetorno = valor(c);
                else if (igual(m, "cStat")) r.situacao = valor(c);
                else if (igual(m, "dhRegEvento")) r.dataAutorizacao = FormataDataHoraSefaz(valor(c));
                else if (igual(m, "nProt")) r.protocolo = valor(c);
            });
        });
    }
    return r;
}

TRetornoManager ParseSefazReturn(const QString& resposta) {
    TRetornoManager r;
    Documento d;
    if (!d.abre(resposta)) return r;
    const pugi::xml_node& raiz = d.raiz();
    const char* nome = local(raiz.name());
    // An event answer on its own reads as it reads inside its processed event.
    if (igual(nome, "retEvento")) leEventoDocumento(r, raiz, "chNFe", false);
    else if (igual(nome, "retEventoCTe")) leEventoDocumento(r, raiz, "chCTe", false);
    else if (igual(nome, "retEventoMDFe")) leEventoDocumento(r, raiz, "chMDFe", true);
    else filhos(raiz, [&](const pugi::xml_node& c, const char* n) { leGeral(r, nome, c, n, true); });
    return r;
}

TRetornoRecibo ParseSefazReturnRecibo(const QString& resposta, int quantidadeNotas) {
    TRetornoRecibo r;
    Documento d;
    if (!d.abre(resposta)) return r;
    filhos(d.raiz(), [&](const pugi::xml_node& e, const char* n) {
        if (igual(n, "nRec")) {
            r.nRec = valor(e);
        } else if (igual(n, "cStat")) {
            r.cStat = valor(e);
        } else if (igual(n, "dhRecbto")) {
            r.dhRecbto = FormataDataHoraSefaz(valor(e));
        } else if (igual(n, "xMotivo")) {
            r.xMotivo = valor(e);
        } else if (igual(n, "protNFe")) {
            if (quantidadeNotas > 0 && r.protNFe.size() >= quantidadeNotas) return;
            TRetornoManager p;
            informacao(e, [&](const pugi::xml_node& c, const char* m) {
                if (igual(m, "chNFe")) p.chaveAcesso = valor(c);
                else if (igual(m, "cStat")) p.situacao = valor(c);
                else if (igual(m, "nProt")) p.protocolo = valor(c);
                else if (igual(m, "dhRecbto")) p.dataAutorizacao = FormataDataHoraSefaz(valor(c));
                else if (igual(m, "xMotivo")) p.descricaoSituacao = valor(c);
            });
            r.protNFe.append(std::move(p));
        }
    });
    return r;
}

TRetornoManager ParseSefazReturnEvento(const QString& resposta) {
    TRetornoManager r;
    Documento d;
    if (!d.abre(resposta)) return r;
    const pugi::xml_node& raiz = d.raiz();
    if (chamado(raiz, "retEnvEvento")) {
        filhos(raiz, [&](const pugi::xml_node& ret, const char* n) {
            if (!igual(n, "retEvento")) return;
            QString motivo;
            infEvento(ret, [&](const pugi::xml_node& c, const char* m) {
                if (igual(m, "chNFe")) r.chaveAcesso = valor(c);
                else if (igual(m, "cStat")) r.codigoRetorno = valor(c);
                else if (igual(m, "nProt")) r.protocoloCancelamento = valor(c);
                else if (igual(m, "dhRegEvento")) r.dataCancelamento = FormataDataHoraSefaz(valor(c));
                else if (igual(m, "xMotivo")) motivo = r.descricaoRetorno = valor(c);
                else if (igual(m, "xEvento")) r.descricaoRetorno = motivo + QStringLiteral(". ") + valor(c);
            });
        });
    } else if (chamado(raiz, "retEventoCTe") || chamado(raiz, "retEventoMDFe")) {
        const char* chave = chamado(raiz, "retEventoCTe") ? "chCTe" : "chMDFe";
        infEvento(raiz, [&](const pugi::xml_node& c, const char* n) {
            if (igual(n, chave)) r.chaveAcesso = valor(c);
            else if (igual(n, "nProt")) r.protocoloCancelamento = valor(c);
            else if (igual(n, "cStat")) r.situacao = valor(c);
            else if (igual(n, "dhRegEvento")) r.dataCancelamento = FormataDataHoraSefaz(valor(c));
            else if (igual(n, "xMotivo")) r.descricaoSituacao = valor(c);
        });
    } else if (chamado(raiz, "retEvento")) {
        QString motivo;
        infEvento(raiz, [&](const pugi::xml_node& c, const char* n) {
            if (igual(n, "chNFe")) r.chaveAcesso = valor(c);
            else if (igual(n, "cStat")) r.situacao = valor(c);
            else if (igual(n, "nProt")) r.protocoloCancelamento = valor(c);
            else if (igual(n, "dhRegEvento")) r.dataCancelamento = FormataDataHoraSefaz(valor(c));
            else if (igual(n, "xMotivo")) motivo = r.descricaoSituacao = valor(c);
            // The motive leads, as in the batch's answer: ". " alone before the event would read as a fault.
            else if (igual(n, "xEvento")) r.descricaoRetorno = motivo + QStringLiteral(". ") + valor(c);
        });
        if (r.descricaoRetorno.trimmed().isEmpty()) r.descricaoRetorno = motivo;
    }
    return r;
}

TRetornoManager ParseSefazReturnInutilizacao(const QString& resposta) {
    TRetornoManager r;
    Documento d;
    if (!d.abre(resposta)) return r;
    filhos(d.raiz(), [&](const pugi::xml_node& inf, const char* n) {
        if (!igual(n, "infInut")) return;
        filhos(inf, [&](const pugi::xml_node& c, const char* m) {
            if (igual(m, "cStat")) r.codigoRetorno = valor(c);
            else if (igual(m, "dhRecbto")) r.dataAutorizacao = FormataDataHoraSefaz(valor(c));
            else if (igual(m, "xMotivo")) r.descricaoRetorno = valor(c);
            else if (igual(m, "nProt")) r.protocolo = valor(c);
        });
    });
    return r;
}

TRetornoManager ParseSefazReturnSituacaoNFe(const QString& resposta) {
    TRetornoManager r;
    Documento d;
    if (!d.abre(resposta)) return r;
    // The answer's own code tells the note's state now: the protocol of a note cancelled since
    // still says 100, so its code and motive count only where the answer gives none.
    bool situacaoDaResposta = false, motivoDaResposta = false;
    auto resumo = [&](const pugi::xml_node& res) {
        filhos(res, [&](const pugi::xml_node& c, const char* m) {
            if (igual(m, "cSitNFe")) r.situacao = valor(c), situacaoDaResposta = true;
            else if (igual(m, "chNFe")) r.chaveAcesso = valor(c);
            else if (igual(m, "nProt")) r.protocolo = valor(c);
            else if (igual(m, "dhRecbto")) r.dataAutorizacao = FormataDataHoraSefaz(valor(c));
        });
    };
    if (chamado(d.raiz(), "resNFe")) {
        resumo(d.raiz());
        return r;
    }
    filhos(d.raiz(), [&](const pugi::xml_node& e, const char* n) {
        if (igual(n, "cStat") || igual(n, "cSitNFe")) {
            r.situacao = valor(e);
            situacaoDaResposta = true;
        } else if (igual(n, "xMotivo")) {
            r.descricaoSituacao = valor(e);
            motivoDaResposta = true;
        } else if (igual(n, "protNFe")) {
            informacao(e, [&](const pugi::xml_node& c, const char* m) {
                if (igual(m, "cStat") && !situacaoDaResposta) r.situacao = valor(c);
                else if (igual(m, "xMotivo") && !motivoDaResposta) r.descricaoSituacao = valor(c);
                else if (igual(m, "chNFe")) r.chaveAcesso = valor(c);
                else if (igual(m, "nProt")) r.protocolo = valor(c);
                else if (igual(m, "dhRecbto")) r.dataAutorizacao = FormataDataHoraSefaz(valor(c));
            });
        } else if (igual(n, "resNFe")) {
            resumo(e);
        }
    });
    return r;
}

QString FormataDataHoraSefaz(const QString& dataHora) {
    if (dataHora.isEmpty()) return {};
    const QStringView t = QStringView(dataHora).left(19);
    QString s;
    s.reserve(19);
    s.append(t.mid(8, 2)).append(QLatin1Char('/')).append(t.mid(5, 2)).append(QLatin1Char('/')).append(t.mid(0, 4));
    s.append(QLatin1Char(' ')).append(t.mid(11, 8));
    // The "T" between date and time turns blank wherever a short or odd text puts it.
    s.replace(QLatin1Char('T'), QLatin1Char(' '));
    return s;
}

QString FormataDataHoraUTC(const QDateTime& dataHora, const QString& fuso) {
    const QString texto = dataHora.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    return fuso.trimmed().isEmpty() ? texto : texto + fuso.trimmed();
}

QString ExtraiValorTag(const QString& texto, const QString& abertura, const QString& fechamento) {
    if (abertura.isEmpty() || fechamento.isEmpty()) return {};
    const qsizetype i = texto.indexOf(abertura);
    if (i < 0) return {};
    const qsizetype inicio = i + abertura.size() + 1;
    if (inicio > texto.size()) return {};
    const qsizetype f = texto.indexOf(fechamento, inicio);
    return f < 0 ? QString() : texto.mid(inicio, f - inicio);
}

QString ExtraiDocZipDistDFe(const QString& resposta) {
    Documento d;
    if (!d.abre(resposta)) return {};
    QString doc;
    filhos(d.raiz(), [&](const pugi::xml_node& lote, const char* n) {
        if (!igual(n, "loteDistDFeInt")) return;
        filhos(lote, [&](const pugi::xml_node& c, const char* m) {
            if (igual(m, "docZip")) doc = valor(c);
        });
    });
    return doc;
}

TRetornoManager leRetornoCancelamentoNFe(const QString& respostaConsulta, const QString& respostaEvento) {
    TRetornoManager lido;
    QString falha;
    try {
        lido = ParseSefazReturn(respostaConsulta);
    } catch (const rtl::Exception& e) {
        falha = e.message();
    }
    if (falha.isEmpty() && !lido.situacao.trimmed().isEmpty()) return lido;
    if (!respostaEvento.contains(QLatin1String("135"))) {
        if (!falha.isEmpty()) throw rtl::Exception(falha);
        return lido;
    }
    const qsizetype i = respostaEvento.indexOf(QLatin1String("<infEvento"));
    const qsizetype f = respostaEvento.indexOf(QLatin1String("</infEvento>"), i < 0 ? 0 : i);
    const QString parte = i < 0 ? respostaEvento : respostaEvento.mid(i, f < 0 ? -1 : f - i + 12);
    const auto tag = [&](const char* nome) {
        const QString n = QString::fromLatin1(nome);
        return ExtraiValorTag(parte, u'<' + n, QStringLiteral("</") + n).trimmed();
    };
    TRetornoManager r;
    r.protocoloCancelamento = tag("nProt");
    r.situacao = tag("cStat");
    r.descricaoSituacao = tag("xMotivo");
    r.dataCancelamento = FormataDataHoraSefaz(tag("dhRegEvento"));
    r.chaveAcesso = tag("chNFe");
    return r;
}

}  // namespace edoc
