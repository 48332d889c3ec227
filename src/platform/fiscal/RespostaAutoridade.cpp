#include "platform/fiscal/RespostaAutoridade.h"

#include <cstring>
#include <string_view>

#include "platform/fiscal/Erros.h"

namespace platform::fiscal::autoridade {

namespace {

// The answers are read in one pass over their bytes, with no tree: an answer of many small
// elements would otherwise take many times its size. What the kit takes out of an answer (the
// result, a protocol entry, an event) is the answer's own text, byte for byte, so a signature the
// authority put on it still holds.

constexpr int kProfundidadeMaxima = 1000;
// A batch holds at most 50 documents: an answer with far more protocol entries is none of the
// authority's, and keeping each would take many times its text.
constexpr size_t kProtocolosMaximos = 1000;

std::string_view Local(std::string_view nome) {
    const size_t dois = nome.find(':');
    return dois == std::string_view::npos ? nome : nome.substr(dois + 1);
}

bool InicioDeNome(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80; }
bool DeNome(unsigned char c) { return InicioDeNome(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
bool Espaco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The characters XML 1.0 admits.
bool CaractereAdmitido(unsigned long c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void Utf8(unsigned long c, std::string& s) {
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

class Leitor {
public:
    enum Evento { Inicio, Fim, Texto };

    Leitor(const QByteArray& texto, const char* oque) : d_(texto.constData()), n_(size_t(texto.size())), oque_(oque) {
        if (n_ >= 3 && std::memcmp(d_, "\xEF\xBB\xBF", 3) == 0) p_ = 3;
    }

    // The next element start, end or text; false at the end of a well-formed document.
    bool Proximo();

    Evento evento = Texto;
    std::string_view nome;        // the element's name as written (start and end)
    std::string_view atributos;   // the start tag's attributes as written
    std::string_view bruto;       // a text as written (CDATA: its content)
    bool cdata = false;
    size_t inicio = 0, fim = 0;   // where the tag (start or end) begins and ends
    int profundidade = 0;         // of the element (1: the root); of a text, its element's

    // The start tags open around the current event, outermost first.
    struct Aberto {
        std::string_view nome, atributos;
    };
    const std::vector<Aberto>& Abertos() const { return pilha_; }
    const QByteArray Trecho(size_t de, size_t ate) const { return QByteArray(d_ + de, qsizetype(ate - de)); }

    // A text decoded (references, line ends) as the document means it.
    static std::string Decodifica(std::string_view bruto, bool cdata);

private:
    [[noreturn]] void Recusa(const QString& motivo, size_t pos) const {
        throw ErroKit("EspdRetornoException", QStringLiteral("A resposta da SEFAZ (%1) não é um XML válido: %2 (posição %3).")
                                                  .arg(QString::fromLatin1(oque_), motivo)
                                                  .arg(qulonglong(pos)));
    }
    // Every character and reference of a text or value, checked; `fimPermitido` tells whether '<' ends it.
    void Confere(size_t de, size_t ate, bool valor) const;
    size_t Nome(size_t p) const;
    size_t Acha(size_t de, const char* marca, const QString& falta) const {
        const char* a = static_cast<const char*>(memmem(d_ + de, n_ - de, marca, std::strlen(marca)));
        if (!a) Recusa(falta, de);
        return size_t(a - d_);
    }

    const char* d_;
    size_t n_;
    const char* oque_;
    size_t p_ = 0;
    std::vector<Aberto> pilha_;
    bool raizVista_ = false;
    bool fechaVazio_ = false;
};

size_t Leitor::Nome(size_t p) const {
    if (p >= n_ || !InicioDeNome(static_cast<unsigned char>(d_[p]))) Recusa(QStringLiteral("nome de elemento ou atributo inválido"), p);
    while (p < n_ && DeNome(static_cast<unsigned char>(d_[p]))) ++p;
    return p;
}

void Leitor::Confere(size_t de, size_t ate, bool valor) const {
    for (size_t i = de; i < ate; ++i) {
        const unsigned char c = static_cast<unsigned char>(d_[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            Recusa(QStringLiteral("o caractere de controle de código %1 não é admitido pelo XML").arg(int(c)), i);
        if (valor && c == '<') Recusa(QStringLiteral("'<' dentro do valor de um atributo"), i);
        if (c != '&') continue;
        const char* pv = static_cast<const char*>(std::memchr(d_ + i, ';', std::min<size_t>(ate - i, 16)));
        if (!pv) Recusa(QStringLiteral("'&' sem a referência terminada por ';'"), i);
        const std::string_view ref(d_ + i + 1, size_t(pv - (d_ + i + 1)));
        if (!ref.empty() && ref[0] == '#') {
            const bool hexa = ref.size() > 1 && ref[1] == 'x';
            const std::string_view digitos = ref.substr(hexa ? 2 : 1);
            unsigned long codigo = 0;
            bool ok = !digitos.empty() && digitos.size() <= 8;
            for (char x : digitos) {
                int v = -1;
                if (x >= '0' && x <= '9') v = x - '0';
                else if (hexa && x >= 'a' && x <= 'f') v = x - 'a' + 10;
                else if (hexa && x >= 'A' && x <= 'F') v = x - 'A' + 10;
                if (v < 0) ok = false;
                else codigo = codigo * (hexa ? 16 : 10) + unsigned(v);
            }
            if (!ok) Recusa(QStringLiteral("a referência &%1; não é um código de caractere").arg(QString::fromUtf8(ref.data(), qsizetype(ref.size()))), i);
            if (!CaractereAdmitido(codigo))
                Recusa(QStringLiteral("a referência &%1; é a um caractere que o XML não admite (código %2)")
                           .arg(QString::fromUtf8(ref.data(), qsizetype(ref.size())))
                           .arg(qulonglong(codigo)),
                       i);
        } else if (ref != "lt" && ref != "gt" && ref != "amp" && ref != "quot" && ref != "apos") {
            Recusa(QStringLiteral("a entidade &%1; não é definida").arg(QString::fromUtf8(ref.data(), qsizetype(ref.size()))), i);
        }
        i = size_t(pv - d_);
    }
}

bool Leitor::Proximo() {
    if (fechaVazio_) {
        fechaVazio_ = false;
        evento = Fim;
        profundidade = int(pilha_.size());
        pilha_.pop_back();
        return true;
    }
    for (;;) {
        if (p_ >= n_) {
            if (!pilha_.empty())
                Recusa(QStringLiteral("o documento termina sem fechar <%1>").arg(QString::fromUtf8(pilha_.back().nome.data(), qsizetype(pilha_.back().nome.size()))), p_);
            if (!raizVista_) Recusa(QStringLiteral("o documento não tem elemento"), p_);
            return false;
        }
        if (d_[p_] != '<') {
            const char* lt = static_cast<const char*>(std::memchr(d_ + p_, '<', n_ - p_));
            const size_t ate = lt ? size_t(lt - d_) : n_;
            Confere(p_, ate, false);
            const size_t de = p_;
            p_ = ate;
            if (pilha_.empty()) {
                for (size_t i = de; i < ate; ++i)
                    if (!Espaco(d_[i])) Recusa(QStringLiteral("texto fora do elemento principal"), i);
                continue;
            }
            evento = Texto;
            cdata = false;
            bruto = std::string_view(d_ + de, ate - de);
            profundidade = int(pilha_.size());
            return true;
        }
        const size_t resto = n_ - p_;
        auto comeca = [&](const char* m) { const size_t k = std::strlen(m); return resto >= k && std::memcmp(d_ + p_, m, k) == 0; };
        if (comeca("<?")) {
            p_ = Acha(p_ + 2, "?>", QStringLiteral("instrução de processamento sem '?>'")) + 2;
            continue;
        }
        if (comeca("<!--")) {
            p_ = Acha(p_ + 4, "-->", QStringLiteral("comentário sem '-->'")) + 3;
            continue;
        }
        if (comeca("<![CDATA[")) {
            if (pilha_.empty()) Recusa(QStringLiteral("seção CDATA fora do elemento principal"), p_);
            const size_t de = p_ + 9;
            const size_t ate = Acha(de, "]]>", QStringLiteral("seção CDATA sem ']]>'"));
            for (size_t i = de; i < ate; ++i) {
                const unsigned char c = static_cast<unsigned char>(d_[i]);
                if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    Recusa(QStringLiteral("o caractere de controle de código %1 não é admitido pelo XML").arg(int(c)), i);
            }
            p_ = ate + 3;
            evento = Texto;
            cdata = true;
            bruto = std::string_view(d_ + de, ate - de);
            profundidade = int(pilha_.size());
            return true;
        }
        if (comeca("<!")) Recusa(QStringLiteral("declarações (DOCTYPE, ENTITY) não são aceitas"), p_);
        inicio = p_;
        if (comeca("</")) {
            const size_t fimNome = Nome(p_ + 2);
            nome = std::string_view(d_ + p_ + 2, fimNome - p_ - 2);
            size_t q = fimNome;
            while (q < n_ && Espaco(d_[q])) ++q;
            if (q >= n_ || d_[q] != '>') Recusa(QStringLiteral("marca de fim de elemento malformada"), q);
            if (pilha_.empty() || pilha_.back().nome != nome)
                Recusa(QStringLiteral("</%1> não fecha o elemento aberto").arg(QString::fromUtf8(nome.data(), qsizetype(nome.size()))), p_);
            p_ = q + 1;
            fim = p_;
            evento = Fim;
            profundidade = int(pilha_.size());
            pilha_.pop_back();
            return true;
        }
        if (pilha_.empty() && raizVista_) Recusa(QStringLiteral("mais de um elemento principal"), p_);
        const size_t fimNome = Nome(p_ + 1);
        nome = std::string_view(d_ + p_ + 1, fimNome - p_ - 1);
        size_t q = fimNome;
        const size_t inicioAtributos = q;
        bool vazio = false;
        for (;;) {
            const size_t antes = q;
            while (q < n_ && Espaco(d_[q])) ++q;
            if (q >= n_) Recusa(QStringLiteral("marca de elemento sem '>'"), q);
            if (d_[q] == '>') break;
            if (d_[q] == '/') {
                if (q + 1 >= n_ || d_[q + 1] != '>') Recusa(QStringLiteral("'/' fora do fim da marca"), q);
                vazio = true;
                break;
            }
            if (q == antes) Recusa(QStringLiteral("atributos sem espaço entre eles"), q);
            q = Nome(q);
            while (q < n_ && Espaco(d_[q])) ++q;
            if (q >= n_ || d_[q] != '=') Recusa(QStringLiteral("atributo sem '='"), q);
            ++q;
            while (q < n_ && Espaco(d_[q])) ++q;
            if (q >= n_ || (d_[q] != '"' && d_[q] != '\'')) Recusa(QStringLiteral("valor de atributo sem aspas"), q);
            const char aspa = d_[q];
            const char* f = static_cast<const char*>(std::memchr(d_ + q + 1, aspa, n_ - q - 1));
            if (!f) Recusa(QStringLiteral("valor de atributo sem as aspas de fim"), q);
            Confere(q + 1, size_t(f - d_), true);
            q = size_t(f - d_) + 1;
        }
        atributos = std::string_view(d_ + inicioAtributos, q - inicioAtributos);
        p_ = q + (vazio ? 2 : 1);
        fim = p_;
        if (int(pilha_.size()) >= kProfundidadeMaxima) Recusa(QStringLiteral("elementos aninhados demais"), inicio);
        raizVista_ = true;
        pilha_.push_back({nome, atributos});
        evento = Inicio;
        profundidade = int(pilha_.size());
        fechaVazio_ = vazio;
        if (vazio) fim = p_;
        return true;
    }
}

std::string Leitor::Decodifica(std::string_view b, bool cdata) {
    std::string s;
    s.reserve(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        const char c = b[i];
        if (c == '\r') {
            s += '\n';
            if (i + 1 < b.size() && b[i + 1] == '\n') ++i;
            continue;
        }
        if (cdata || c != '&') {
            s += c;
            continue;
        }
        const size_t pv = b.find(';', i);
        const std::string_view ref = b.substr(i + 1, pv - i - 1);
        if (ref == "lt") s += '<';
        else if (ref == "gt") s += '>';
        else if (ref == "amp") s += '&';
        else if (ref == "quot") s += '"';
        else if (ref == "apos") s += '\'';
        else {
            const bool hexa = ref.size() > 1 && ref[1] == 'x';
            Utf8(std::stoul(std::string(ref.substr(hexa ? 2 : 1)), nullptr, hexa ? 16 : 10), s);
        }
        i = pv;
    }
    return s;
}

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

bool EhEspaco(std::string_view t) {
    for (char c : t)
        if (!Espaco(c)) return false;
    return true;
}

// The value of an attribute of a start tag as written; empty, and `achou` false, when absent.
std::string_view Atributo(std::string_view atributos, std::string_view nome, char* aspa = nullptr) {
    size_t i = 0;
    while (i < atributos.size()) {
        while (i < atributos.size() && Espaco(atributos[i])) ++i;
        const size_t ini = i;
        while (i < atributos.size() && atributos[i] != '=' && !Espaco(atributos[i])) ++i;
        const std::string_view n = atributos.substr(ini, i - ini);
        while (i < atributos.size() && atributos[i] != '"' && atributos[i] != '\'') ++i;
        if (i >= atributos.size()) break;
        const char a = atributos[i];
        const size_t fimValor = atributos.find(a, i + 1);
        if (n == nome) {
            if (aspa) *aspa = a;
            return atributos.substr(i + 1, fimValor - i - 1);
        }
        i = fimValor + 1;
    }
    return {};
}

bool TemAtributo(std::string_view atributos, std::string_view nome) {
    char a = 0;
    Atributo(atributos, nome, &a);
    return a != 0;
}

// The text of an element as the kit reads a value: its first text that is not only white space.
struct Valor {
    int profundidade = 0;  // of the element whose text is taken; 0: none open
    bool tomado = false;
    std::string texto;
    void Abre(int p) {
        profundidade = p;
        tomado = false;
        texto.clear();
    }
    void Ve(const Leitor& l) {
        if (!profundidade || tomado || l.evento != Leitor::Texto || l.profundidade != profundidade) return;
        if (!l.cdata && EhEspaco(l.bruto)) return;
        texto = Leitor::Decodifica(l.bruto, l.cdata);
        tomado = true;
    }
};

}  // namespace

QByteArray Resultado(const QByteArray& envelope) {
    Leitor l(envelope, "envelope SOAP");
    bool raizEnvelope = false, temCorpo = false, dentroCorpo = false, temFalha = false, dentroFalha = false;
    bool mensagemVista = false, dentroMensagem = false, temResultado = false, dentroResultado = false;
    // The fault's reason: its first Text (SOAP 1.2), else its first faultstring (1.1).
    Valor texto, faultstring;
    bool temTexto = false, temFaultstring = false;
    size_t inicioResultado = 0, fimResultado = 0, fimNomeResultado = 0;
    std::string declaracao;  // the namespace declaration the result needs, when it has none
    while (l.Proximo()) {
        texto.Ve(l);
        faultstring.Ve(l);
        if (l.evento == Leitor::Texto) continue;
        if (l.evento == Leitor::Fim) {
            if (texto.profundidade == l.profundidade) texto.profundidade = 0;
            if (faultstring.profundidade == l.profundidade) faultstring.profundidade = 0;
            if (l.profundidade == 4 && dentroResultado) {
                fimResultado = l.fim;
                dentroResultado = false;
            }
            if (l.profundidade == 3) dentroFalha = dentroMensagem = false;
            if (l.profundidade == 2) dentroCorpo = false;
            continue;
        }
        const std::string_view local = Local(l.nome);
        if (l.profundidade == 1) {
            raizEnvelope = local == "Envelope";
            if (!raizEnvelope) break;
        } else if (l.profundidade == 2) {
            if (local == "Body" && !temCorpo) temCorpo = dentroCorpo = true;
        } else if (!dentroCorpo) {
            continue;
        } else if (l.profundidade == 3) {
            if (local == "Fault" && !temFalha) temFalha = dentroFalha = true;
            if (!mensagemVista) mensagemVista = dentroMensagem = true;
        } else if (dentroFalha) {
            if (local == "Text" && !temTexto) {
                temTexto = true;
                texto.Abre(l.profundidade);
            } else if (local == "faultstring" && !temFaultstring) {
                temFaultstring = true;
                faultstring.Abre(l.profundidade);
            }
        } else if (l.profundidade == 4 && dentroMensagem && !temResultado) {
            temResultado = dentroResultado = true;
            inicioResultado = l.inicio;
            fimNomeResultado = l.inicio + 1 + l.nome.size();
            // The result read alone keeps the namespace it had in the envelope.
            const size_t dois = l.nome.find(':');
            const std::string atributo = dois == std::string_view::npos ? std::string("xmlns") : "xmlns:" + std::string(l.nome.substr(0, dois));
            if (!TemAtributo(l.atributos, atributo)) {
                const auto& abertos = l.Abertos();
                for (size_t i = abertos.size() - 1; i-- > 0;) {
                    char aspa = 0;
                    const std::string_view ns = Atributo(abertos[i].atributos, atributo, &aspa);
                    if (!aspa) continue;
                    if (!ns.empty()) declaracao = ' ' + atributo + '=' + aspa + std::string(ns) + aspa;
                    break;
                }
            }
        }
    }
    if (!raizEnvelope) throw ErroKit("EspdRetornoException", QStringLiteral("A resposta da SEFAZ não é um envelope SOAP."));
    if (!temCorpo) throw ErroKit("EspdRetornoException", QStringLiteral("A resposta da SEFAZ não tem o corpo (Body) do envelope SOAP."));
    if (temFalha) {
        const QString m = Q(temTexto ? texto.texto : faultstring.texto).trimmed();
        throw ErroKit("EspdComunicacaoException",
                      QStringLiteral("A SEFAZ respondeu com uma falha SOAP: %1").arg(m.isEmpty() ? QStringLiteral("(sem motivo)") : m));
    }
    if (!temResultado) throw ErroKit("EspdRetornoException", QStringLiteral("A resposta da SEFAZ não traz o resultado do serviço."));
    QByteArray r;
    r.reserve(qsizetype(fimResultado - inicioResultado + declaracao.size()));
    r.append(envelope.constData() + inicioResultado, qsizetype(fimNomeResultado - inicioResultado));
    r.append(declaracao.data(), qsizetype(declaracao.size()));
    r.append(envelope.constData() + fimNomeResultado, qsizetype(fimResultado - fimNomeResultado));
    return r;
}

std::vector<Protocolo> Protocolos(const QByteArray& resultado, const char* elemento) {
    Leitor l(resultado, elemento);
    // An entry being read; entries inside entries are read too, each on its own.
    struct Aberto {
        int profundidade;
        size_t inicio;
        int profInf = 0;  // its infProt, while open
        bool infVisto = false;
        bool visto[4] = {};  // chave, cStat, xMotivo, nProt
        int campo = -1;      // the one whose text is being read
        Valor valor;
        Protocolo p;
    };
    std::vector<Aberto> abertos;
    std::vector<Protocolo> r;
    while (l.Proximo()) {
        for (Aberto& a : abertos) a.valor.Ve(l);
        if (l.evento == Leitor::Texto) continue;
        const std::string_view local = Local(l.nome);
        if (l.evento == Leitor::Inicio) {
            for (Aberto& a : abertos) {
                if (l.profundidade == a.profundidade + 1 && local == "infProt" && !a.infVisto) {
                    a.infVisto = true;
                    a.profInf = l.profundidade;
                } else if (a.profInf && l.profundidade == a.profInf + 1 && a.campo < 0) {
                    int c = -1;
                    if (local == "chNFe" || local == "chCTe" || local == "chMDFe") c = 0;
                    else if (local == "cStat") c = 1;
                    else if (local == "xMotivo") c = 2;
                    else if (local == "nProt") c = 3;
                    if (c > 0 && a.visto[c]) c = -1;
                    if (c >= 0) {
                        a.visto[c] = true;
                        a.campo = c;
                        a.valor.Abre(l.profundidade);
                    }
                }
            }
            if (local == elemento) {
                if (r.size() + abertos.size() >= kProtocolosMaximos)
                    throw ErroKit("EspdRetornoException", QStringLiteral("A resposta da SEFAZ traz mais de %1 entradas %2: não é uma resposta de lote.")
                                                              .arg(qulonglong(kProtocolosMaximos))
                                                              .arg(QString::fromLatin1(elemento)));
                abertos.emplace_back();
                abertos.back().profundidade = l.profundidade;
                abertos.back().inicio = l.inicio;
            }
            continue;
        }
        for (Aberto& a : abertos) {
            if (a.campo >= 0 && a.valor.profundidade == l.profundidade) {
                const QString t = Q(a.valor.texto);
                QString* destino[] = {&a.p.chave, &a.p.cStat, &a.p.xMotivo, &a.p.nProt};
                *destino[a.campo] = a.campo == 2 ? t : t.trimmed();
                a.valor.profundidade = 0;
                a.campo = -1;
            }
            if (a.profInf == l.profundidade) a.profInf = 0;
        }
        if (!abertos.empty() && abertos.back().profundidade == l.profundidade) {
            Aberto a = std::move(abertos.back());
            abertos.pop_back();
            a.p.xml = l.Trecho(a.inicio, l.fim);
            r.push_back(std::move(a.p));
        }
    }
    return r;
}

QString Campo(const QByteArray& resultado, const char* nome) {
    Leitor l(resultado, nome);
    Valor v;
    bool achou = false;
    while (l.Proximo()) {
        v.Ve(l);
        if (l.evento == Leitor::Inicio && !achou && Local(l.nome) == nome) {
            achou = true;
            v.Abre(l.profundidade);
        } else if (l.evento == Leitor::Fim && v.profundidade == l.profundidade) {
            v.profundidade = 0;
        }
    }
    return Q(v.texto).trimmed();
}

QByteArray Elemento(const QByteArray& resultado, const char* nome) {
    Leitor l(resultado, nome);
    int prof = 0;
    size_t inicio = 0;
    QByteArray r;
    bool achou = false;
    while (l.Proximo()) {
        if (l.evento == Leitor::Inicio && !achou && Local(l.nome) == nome) {
            achou = true;
            prof = l.profundidade;
            inicio = l.inicio;
        } else if (l.evento == Leitor::Fim && prof == l.profundidade) {
            r = l.Trecho(inicio, l.fim);
            prof = 0;
        }
    }
    return r;
}

}  // namespace platform::fiscal::autoridade
