/*
 * Rewrites query texts, reopens and inspects datasets, and holds the PostgreSQL texts for the
 * units named above each group. The helpers keep no state of their own: they work on the query,
 * dataset or form passed in, and a changed text goes back into the same query. The constants take
 * their values through :name parameters. Those ending in Descricao look up one :CODIGO and answer
 * at least DESCRICAO and ATIVO, while their Pesquisa partners list rows to choose from. Conditions
 * shared by several texts are macros pasted in at compile time, and the catalogue lines at the end
 * name the finished constants.
 */
#include "frame/U_VELMO_SQL.h"

#include "platform/db/DataSet.h"
#include "platform/db/SqlCatalog.h"

using namespace platform::db;

namespace velmo {

// Takes the query's whole current text, has switchSqlBlocks switch the named blocks on or off, and
// stores the result as the new text. Each call starts from what the previous one left, so calls
// for different blocks add up.
void HabilitaBlocoSQL(Query& query, const QStringList& nomes, bool habilita) {
    query.SetSql(switchSqlBlocks(query.SqlText(), nomes, habilita));
}

// Replaces every occurrence in one pass from left to right, case-sensitively and without overlaps.
// In "aaa", replacing "aa" by "b" takes the match at 0, goes on from 2, finds no more and gives
// "ba".
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo) {
    // An empty search text is found at every position and has length 0, so without this return the
    // loop below would never advance or end.
    if (antigo.isEmpty()) return texto;
    QString out;
    out.reserve(texto.size());
    qsizetype from = 0;
    for (;;) {
        qsizetype at = texto.indexOf(antigo, from);
        if (at < 0) break;
        // The view appends the stretch before the match without building a temporary string.
        out += QStringView(texto).mid(from, at - from);
        out += novo;
        // The search resumes after the match in the source text, never in the output, so a
        // replacement that contains the search text is not replaced again: "a" by "aa" turns "aba"
        // into "aabaa".
        from = at + antigo.size();
    }
    // The rest after the last match; with no match at all, from is still 0 and this copies the
    // whole text.
    out += QStringView(texto).mid(from);
    return out;
}

// Works on a copy of the lines, one line at a time, and then sets them all back at once. A search
// text that runs across a line break is therefore never found, and an empty one leaves the lines
// as they were.
void SubstituiTextoSQL(Query& query, const QString& antigo, const QString& novo) {
    QStringList linhas = query.SQL();
    for (QString& l : linhas) l = SubstituiTexto(l, antigo, novo);
    query.SetSqlLines(linhas);
}

// Runs the dataset again to fetch fresh data and returns to the row it was on, if that row can
// still be found.
void AtualizaDataSet(DataSet& dataset) {
    // Must be taken before Close, while there is still a current row to mark.
    Bookmark marca = dataset.GetBookmark();
    dataset.Close();
    dataset.Open();
    // The reopened result may be empty or may have lost the marked row; the dataset then stays
    // where Open left it.
    if (!dataset.IsEmpty() && dataset.BookmarkValid(marca)) dataset.GotoBookmark(marca);
}

// Tells whether the current row holds changes, stopping at the first field that shows one. A null,
// closed or empty dataset counts as unchanged. Which test a field gets depends on its type first
// and on the dataset's state second.
bool RegistroAlterado(DataSet* query) {
    if (!query || !query->Active() || query->IsEmpty()) return false;
    // In any state other than Edit or Insert, only the Blob and Memo test below can answer true.
    const DataSetState estado = query->State();
    for (int i = 0; i < query->FieldCount(); ++i) {
        Field& f = query->Fields(i);
        // Large fields are judged by their Modified flag in every state, which avoids comparing
        // whole contents.
        const bool objeto = f.DataType() == FieldType::Blob || f.DataType() == FieldType::Memo;
        if (objeto) {
            if (f.Modified()) return true;
        } else if (estado == DataSetState::Edit) {
            // Compares values, not the act of typing: a field changed from 10 to 12 and back to 10
            // counts as unchanged.
            if (f.AsString() != f.OldAsString()) return true;
        } else if (estado == DataSetState::Insert) {
            // A new row has no earlier values to compare with, so any field that is not null
            // counts as a change, even one filled in by code and not by the user.
            if (!f.IsNull()) return true;
        }
    }
    return false;
}

// Creates a query on "data_base", opens it and hands the same pointer back twice, through variavel
// and as the result. The query gets no parent, so the caller must delete it. The old value of
// variavel is simply overwritten, so a query it still held has to be released before the call.
Query* AbreQuery(Query*& variavel, const QString& sql) {
    // Assigned before SetSql and Open, so that if either throws, the caller already holds the
    // pointer and can still delete the query.
    variavel = new Query(nullptr, QStringLiteral("data_base"));
    variavel->SetSql(sql);
    variavel->Open();
    return variavel;
}

// Closes the open queries that are direct children of the form without deleting them, so they can
// be opened again. Queries made by AbreQuery have no parent and are not reached from here; a null
// form does nothing.
void FechaQueries(QObject* form) {
    if (!form) return;
    // Only the form's own queries: a frame or dialog placed on it owns and closes its own.
    for (Query* q : form->findChildren<Query*>(Qt::FindDirectChildrenOnly))
        if (q->Active()) q->Close();
}

// C_EntryGrid2
const char LeDireitos_SQL[] =
    "SELECT COALESCE(velmo.pkg_velmo__get_no_insert(), 0) NO_INSERT, "
    "COALESCE(velmo.pkg_velmo__get_no_update(), 0) NO_UPDATE, "
    "COALESCE(velmo.pkg_velmo__get_no_delete(), 0) NO_DELETE";

// C_EntryGrid5
const char Criterios_SQL[] =
    "SELECT CAST(NULL AS varchar(2)) CONECTOR, CAST(NULL AS varchar(30)) CAMPO, "
    "CAST(NULL AS varchar(15)) OPERADOR, CAST(NULL AS varchar(40)) VALOR1, "
    "CAST(NULL AS varchar(40)) VALOR2 WHERE 1 = 0";

// U_FiltroGlobal
const char LocksConsultivos_SQL[] =
    "SELECT classid || ' ' || objid || ' ' || objsubid || ' ' || mode FROM pg_locks "
    "WHERE locktype = 'advisory' AND pid = pg_backend_pid() AND granted";

// U_Banco
const char Q_Banco_SQL[] =
    "/*PRG# 3466*/ SELECT * FROM (\n"
    "SELECT b.*, cc.numero_conta, cc.nome nome_conta_corrente\n"
    "FROM velmo_fin.banco b\n"
    "LEFT JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = b.sequencial_conta_corrente\n"
    "ORDER BY b.codigo_banco) X";
// Columns and values pair up by position, so a new column needs its parameter at the same place in
// the second list. A null NUMERO_INICIAL_REMESSA_PAGFOR is stored as 1; the cast makes the
// parameter numeric, since beside the literal 1 an untyped one would be taken as integer.
const char UPD_Banco_Insert_SQL[] =
    "INSERT INTO velmo_fin.banco ("
    "codigo_banco, nome, home_page, banco_correspondente, remessa_pagamento_eletronico, "
    "retorno_pagamento_eletronico, leiaute_pagfor, codigo_ispb, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, "
    "numero_inicial_remessa_pagfor, tipo_numeracao_boleto, numero_documento_boleto, quantidade_linhas, largura, "
    "impressao_oitavos, quantidade_cheques, digito_impressora_cheque, linha_valor, coluna_valor, "
    "linha_extenso1, coluna_extenso1, linha_extenso2, coluna_extenso2, linha_nominal, "
    "coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano, "
    "ano_quantidade_casas, linha_vencimento, coluna_vencimento, descricao_vencimento, coluna_valor_cheque2, "
    "coluna_extenso1_cheque2, coluna_extenso2_cheque2, coluna_nominal_cheque2, coluna_data_cheque2, coluna_ano_cheque2, "
    "coluna_valor_cheque3, coluna_extenso1_cheque3, coluna_extenso2_cheque3, coluna_nominal_cheque3, coluna_data_cheque3, "
    "coluna_ano_cheque3, taxa, endereco, cidade, cep, "
    "sequencial_conta_garantida, incide_fluxo, sequencial_conta_cobranca"
    ") VALUES ("
    ":CODIGO_BANCO, :NOME, :HOME_PAGE, :BANCO_CORRESPONDENTE, "
    ":REMESSA_PAGAMENTO_ELETRONICO, :RETORNO_PAGAMENTO_ELETRONICO, :LEIAUTE_PAGFOR, :CODIGO_ISPB, "
    ":VERSAO_LEIAUTE_ARQUIVO_PAGFOR, :DENSIDADE_GRAVACAO_PAGFOR, COALESCE(CAST(:NUMERO_INICIAL_REMESSA_PAGFOR AS numeric), 1), :TIPO_NUMERACAO_BOLETO, "
    ":NUMERO_DOCUMENTO_BOLETO, :QUANTIDADE_LINHAS, :LARGURA, :IMPRESSAO_OITAVOS, "
    ":QUANTIDADE_CHEQUES, :DIGITO_IMPRESSORA_CHEQUE, :LINHA_VALOR, :COLUNA_VALOR, "
    ":LINHA_EXTENSO1, :COLUNA_EXTENSO1, :LINHA_EXTENSO2, :COLUNA_EXTENSO2, "
    ":LINHA_NOMINAL, :COLUNA_NOMINAL, :LINHA_DATA, :COLUNA_DATA, "
    ":LINHA_ANO, :COLUNA_ANO, :ANO_QUANTIDADE_CASAS, :LINHA_VENCIMENTO, "
    ":COLUNA_VENCIMENTO, :DESCRICAO_VENCIMENTO, :COLUNA_VALOR_CHEQUE2, :COLUNA_EXTENSO1_CHEQUE2, "
    ":COLUNA_EXTENSO2_CHEQUE2, :COLUNA_NOMINAL_CHEQUE2, :COLUNA_DATA_CHEQUE2, :COLUNA_ANO_CHEQUE2, "
    ":COLUNA_VALOR_CHEQUE3, :COLUNA_EXTENSO1_CHEQUE3, :COLUNA_EXTENSO2_CHEQUE3, :COLUNA_NOMINAL_CHEQUE3, "
    ":COLUNA_DATA_CHEQUE3, :COLUNA_ANO_CHEQUE3, :TAXA, :ENDERECO, "
    ":CIDADE, :CEP, :SEQUENCIAL_CONTA_GARANTIDA, :INCIDE_FLUXO, "
    ":SEQUENCIAL_CONTA_COBRANCA"
    ")";
// The key itself can be edited: SET writes the new code while WHERE finds the row by the old one.
// Changing bank 1 to 2 sends CODIGO_BANCO = 2 and OLD_CODIGO_BANCO = 1. The old key alone picks
// the row; no other column is compared. The first remittance number falls back to 1 as in the
// insert, so keep the two texts in step.
const char UPD_Banco_Modify_SQL[] =
    "UPDATE velmo_fin.banco SET "
    "codigo_banco = :CODIGO_BANCO, nome = :NOME, home_page = :HOME_PAGE, "
    "banco_correspondente = :BANCO_CORRESPONDENTE, remessa_pagamento_eletronico = :REMESSA_PAGAMENTO_ELETRONICO, retorno_pagamento_eletronico = :RETORNO_PAGAMENTO_ELETRONICO, "
    "leiaute_pagfor = :LEIAUTE_PAGFOR, codigo_ispb = :CODIGO_ISPB, versao_leiaute_arquivo_pagfor = :VERSAO_LEIAUTE_ARQUIVO_PAGFOR, "
    "densidade_gravacao_pagfor = :DENSIDADE_GRAVACAO_PAGFOR, numero_inicial_remessa_pagfor = COALESCE(CAST(:NUMERO_INICIAL_REMESSA_PAGFOR AS numeric), 1), tipo_numeracao_boleto = :TIPO_NUMERACAO_BOLETO, "
    "numero_documento_boleto = :NUMERO_DOCUMENTO_BOLETO, quantidade_linhas = :QUANTIDADE_LINHAS, largura = :LARGURA, "
    "impressao_oitavos = :IMPRESSAO_OITAVOS, quantidade_cheques = :QUANTIDADE_CHEQUES, digito_impressora_cheque = :DIGITO_IMPRESSORA_CHEQUE, "
    "linha_valor = :LINHA_VALOR, coluna_valor = :COLUNA_VALOR, linha_extenso1 = :LINHA_EXTENSO1, "
    "coluna_extenso1 = :COLUNA_EXTENSO1, linha_extenso2 = :LINHA_EXTENSO2, coluna_extenso2 = :COLUNA_EXTENSO2, "
    "linha_nominal = :LINHA_NOMINAL, coluna_nominal = :COLUNA_NOMINAL, linha_data = :LINHA_DATA, "
    "coluna_data = :COLUNA_DATA, linha_ano = :LINHA_ANO, coluna_ano = :COLUNA_ANO, "
    "ano_quantidade_casas = :ANO_QUANTIDADE_CASAS, linha_vencimento = :LINHA_VENCIMENTO, coluna_vencimento = :COLUNA_VENCIMENTO, "
    "descricao_vencimento = :DESCRICAO_VENCIMENTO, coluna_valor_cheque2 = :COLUNA_VALOR_CHEQUE2, coluna_extenso1_cheque2 = :COLUNA_EXTENSO1_CHEQUE2, "
    "coluna_extenso2_cheque2 = :COLUNA_EXTENSO2_CHEQUE2, coluna_nominal_cheque2 = :COLUNA_NOMINAL_CHEQUE2, coluna_data_cheque2 = :COLUNA_DATA_CHEQUE2, "
    "coluna_ano_cheque2 = :COLUNA_ANO_CHEQUE2, coluna_valor_cheque3 = :COLUNA_VALOR_CHEQUE3, coluna_extenso1_cheque3 = :COLUNA_EXTENSO1_CHEQUE3, "
    "coluna_extenso2_cheque3 = :COLUNA_EXTENSO2_CHEQUE3, coluna_nominal_cheque3 = :COLUNA_NOMINAL_CHEQUE3, coluna_data_cheque3 = :COLUNA_DATA_CHEQUE3, "
    "coluna_ano_cheque3 = :COLUNA_ANO_CHEQUE3, taxa = :TAXA, endereco = :ENDERECO, "
    "cidade = :CIDADE, cep = :CEP, sequencial_conta_garantida = :SEQUENCIAL_CONTA_GARANTIDA, "
    "incide_fluxo = :INCIDE_FLUXO, sequencial_conta_cobranca = :SEQUENCIAL_CONTA_COBRANCA"
    " WHERE codigo_banco = :OLD_CODIGO_BANCO";
// Uses the old key like the update, so a code changed on screen but not yet saved does not point
// the delete at another bank.
const char UPD_Banco_Delete_SQL[] = "DELETE FROM velmo_fin.banco WHERE codigo_banco = :OLD_CODIGO_BANCO";

// U_Biblioteca
const char SessaoBDE_SQL[] = "select * from velmo.velmo_session where name like '*BDE*%' order by n_value";
// In LIKE only % is a wildcard here; the asterisks are literal, so names must begin with "*BDE*".
// The filter is the same as in SessaoBDE_SQL, so this removes the rows which that text lists.
const char LimpaSessaoBDE_SQL[] = "delete from velmo.velmo_session where name like '*BDE*%'";

// U_Erro
const char GravaInconsistencia_SQL[] = "CALL velmo_fis.pkg_inconsistencia_contabil__grava_inconsistencia()";
const char ZeraInconsistencia_SQL[] = "CALL velmo_fis.pkg_inconsistencia_contabil__zera_inconsistencia()";
const char MensagemErro_SQL[] = "select velmo.pkg_erro__mensagem_erro(:mensagem) mensagem";
const char MensagemPkg_SQL[] = "select velmo.pkg_erro__mensagem_pkg(:mensagem) mensagem";

// U_Login_Confirmacao
const char Login_Query1_SQL[] = "SELECT /*PRG #4760*/ * FROM velmo.dual";
// USERNAME is compared exactly as passed, with no change of case, so :USUARIO must arrive in the
// case the table holds.
const char PermiteClienteDevRomaneio_SQL[] =
    "SELECT PERMITE_CLIENTE_DEV_ROMANEIO FROM VELMO_RH.FUNCIONARIO WHERE USERNAME = :USUARIO";

// U_ProcessarContabilizacaoInconsistencia
const char Q_Inconsistencia_SQL[] =
    "select i.*, substr(i.descricao_erro, 1, 250) descricao from velmo_fis.inconsistencia_contabilizacao i order by i.data, i.especie";

// U_Datamodule_Library
const char SetNlsParameters_SQL[] = "CALL velmo.set_nls_parameters()";
const char SetEmpresa_SQL[] = "CALL velmo.pkg_velmo__set_empresa(:empresa)";

// U_VELMO
const char RetornaDataServidor_SQL[] = "SELECT velmo.sysdate() \"Data\"";
// session_user is the role that logged in and stays the same under SET ROLE or inside a
// security-definer function, where current_user would change. The alias is quoted because USER is
// a reserved word.
const char RetornaUsuario_SQL[] = "SELECT upper(session_user) \"USER\"";
// The oid is an unsigned 32-bit number that can reach 4294967295, beyond a signed integer, hence
// the bigint. rolname is matched against session_user as it is, not in the upper case that
// RetornaUsuario_SQL returns.
const char RetornaCodigoUsuario_SQL[] =
    "SELECT CAST(oid AS bigint) \"CODIGO_USER\" FROM pg_roles WHERE rolname = session_user";
const char RetornaEmpresa_SQL[] = "SELECT velmo.pkg_velmo__get_empresa() EMPRESA";
const char RetornaNomeEmpresa_SQL[] = "select RAZAO_SOCIAL NOME from VELMO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa";
// The aggregate makes this answer exactly one row, with a null NAME if the table is empty.
const char RetornaNomeBanco_SQL[] = "select UPPER(min(name)) NAME from VELMO.parameters";
// Takes the company from pkg_velmo__get_empresa instead of a parameter, unlike the name and
// line-of-business lookups around it.
const char RetornaLogotipo_SQL[] =
    "SELECT LOGOTIPO FROM VELMO_FIS.EMPRESA\n"
    " WHERE CODIGO_EMPRESA = velmo.pkg_velmo__get_empresa()";
const char RetornaRamoAtividade_SQL[] =
    "SELECT RAMO_ATIVIDADE FROM VELMO_FIS.EMPRESA \n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ";
// Each run uses up a number, and a rollback does not give it back, so gaps in the numbering are
// normal. The name of the sequence travels as the parameter.
const char RetornaSequencia_SQL[] = "SELECT nextval(:nome) SEQUENCIAL";

// U_VELMO_Boleto
const char VerificaHomologacaoBoleto_SQL[] =
    "SELECT hb.versao_patch, COALESCE(hb.homologado, 0) homologado, hb.chave_boleto "
    "FROM velmo_fin.homologacao_boleto hb "
    "WHERE hb.id_especie_cobranca = :especie AND hb.sequencial_conta_corrente = :conta";
// Gathers what is needed to decide on one title. The account is the first that is not null of the
// title's corresponding account, the title's own account and the bank's: null, 12 and 7 give 12.
// The lateral x computes it once, for the output and for the join to conta_corrente. Lateral nf
// takes the linked invoice with the lowest id, and LEFT JOIN ... ON true keeps the title when
// there is none. The join to banco is an inner one, so a title without a bank gives no row.
const char PermiteImprimirBoleto_SQL[] =
    "SELECT t.id_especie_cobranca, x.conta, cc.numero_conta || '-' || COALESCE(cc.digito, '') texto_conta, "
    "       nf.situacao, nf.forma_emissao, nf.id_nota_fiscal "
    "FROM velmo_fin.titulo_receber t "
    "JOIN velmo_fin.banco b ON b.codigo_banco = t.codigo_banco "
    "CROSS JOIN LATERAL (SELECT COALESCE(t.seq_conta_correspondente, t.sequencial_conta_corrente, "
    "                                    b.sequencial_conta_corrente) conta) x "
    "LEFT JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = x.conta "
    "LEFT JOIN LATERAL (SELECT f.situacao, f.forma_emissao, f.id_nota_fiscal "
    "                     FROM velmo_fin.relacionamento_titulo_receber r "
    "                     JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida "
    "                     JOIN velmo_nfe.nota_fiscal f ON f.id_nota_fiscal = ns.id_nota_fiscal "
    "                    WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber "
    "                    ORDER BY f.id_nota_fiscal LIMIT 1) nf ON true "
    "WHERE t.sequencial_titulo_receber = :titulo";
// Answers one title for each pair of charge type and account among the note's titles, with the
// same order of choice for the account as in PermiteImprimirBoleto_SQL. If titles 10 and 11 share
// type and account and 12 differs, the rows are 10 and 12. Here the bank is a left join, so titles
// without one still take part.
const char PermiteImprimirBoletosNota_SQL[] =
    "SELECT /*PRG# 4405*/ min(t.sequencial_titulo_receber) sequencial_titulo_receber "
    "FROM velmo_fin.relacionamento_titulo_receber r "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
    "LEFT JOIN velmo_fin.banco b ON b.codigo_banco = t.codigo_banco "
    "WHERE r.sequencial_nota_saida = :nota "
    "GROUP BY t.id_especie_cobranca, COALESCE(t.seq_conta_correspondente, t.sequencial_conta_corrente, "
    "                                         b.sequencial_conta_corrente) "
    "ORDER BY 1";

// U_VELMO_Fiscal
const char ValidaCNPJ_SQL[] = "select /*PRG#4370*/ velmo_mat.cnpj(:cnpj) \"valido\"";
// Totals the other items of the note, leaving out the one in :item. Being aggregates, they give
// one row even when there are no others: OUTROS, DESCONTO and DESPESAS are then 0, but MAIOR is
// null.
const char AjustaRateioDescontoAcrescimo_SQL[] =
    "SELECT count(*) OUTROS, COALESCE(sum(i.desconto_nota), 0) DESCONTO, "
    "COALESCE(sum(i.despesas_acessorias), 0) DESPESAS, max(i.valor_total) MAIOR "
    "FROM velmo_mat.item_entrada i "
    "WHERE i.sequencial_nota_entrada = :nota AND i.sequencial_item_entrada <> :item";
// The answer lies in whether a row comes back: none means that the code is unknown or not marked
// as single-phase.
const char CSTMonofasica_SQL[] =
    "SELECT 1 FROM velmo_fis.situacao_tributaria WHERE codigo_situacao_tributaria = :codigo "
    "AND tributacao_monofasica = 1";
const char ProdutoTributacaoMonofasica_SQL[] =
    "SELECT velmo_ven.pkg_produto_origem_combustivel__produto_tributacao_monofasica("
    ":sequencial_produto, :tipo) tributacao_monofasica FROM velmo.dual";
const char RetornaUnidadeTributavel_SQL[] =
    "SELECT c.unidade_tributavel FROM velmo_ven.produto p "
    "JOIN velmo_fis.classificacao_fiscal c ON c.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal "
    "WHERE p.sequencial_produto = :produto";
// Finds the rate in force on :data. Both limits are inclusive and a null limit is open. The latest
// start wins: with rows starting in January and in May, a date in June gets the one from May.
// PostgreSQL puts nulls first in a descending sort, so without NULLS LAST a row with no start date
// would beat every dated one.
const char RetornaAdRemCombustivel_SQL[] =
    "SELECT c.adrem_icms, c.indice_mistura FROM velmo_mat.material m "
    "JOIN velmo_ven.produto p ON p.codigo_material = m.codigo_material AND p.unidade_medida = m.unidade_medida "
    "JOIN velmo_fis.combustiveis_trib_monofasic c ON c.codigo_produto_anp = p.codigo_produto_anp "
    "WHERE m.codigo_material = :material "
    "AND (c.data_inicio_vigencia IS NULL OR c.data_inicio_vigencia <= :data) "
    "AND (c.data_fim_vigencia IS NULL OR c.data_fim_vigencia >= :data) "
    "ORDER BY c.data_inicio_vigencia DESC NULLS LAST LIMIT 1";
const char IgnoraConsultaSefaz_SQL[] =
    "SELECT ignorar_consulta_sefaz FROM velmo_ven.entidade WHERE id_entidade = :entidade";
// RECENTE compares whole days: if today is the 10th, weighings created from the 7th to the 10th
// give 1, while the 6th or a later day gives 0. OUTRO_ROMANEIO is the lowest other romaneio on the
// same weighing, or null. It leaves out :romaneio itself, those that have it as master, and its
// own master. The -1 replaces a null master, because comparing with null would reject the row
// instead of letting it through.
const char ValidaPesagem_SQL[] =
    "SELECT CASE WHEN CAST(p.data_criacao AS date) BETWEEN CAST(velmo.sysdate() AS date) - 3 "
    "            AND CAST(velmo.sysdate() AS date) THEN 1 ELSE 0 END RECENTE, "
    "       p.cancelado, p.tara, COALESCE(c.confere_faturamento, 0) CONFERE_FATURAMENTO, "
    "       COALESCE(pr.permite_pesagem_mult_romaneio, 0) PERMITE_PESAGEM_MULT_ROMANEIO, "
    "       COALESCE(pr.desabilitar_pesagem_balancao, 0) DESABILITAR_PESAGEM_BALANCAO, "
    "       (SELECT min(r.sequencial_romaneio) FROM velmo_ven.romaneio r "
    "         WHERE r.id_pesagem = p.id_pesagem AND r.sequencial_romaneio <> :romaneio "
    "           AND COALESCE(r.sequencial_romaneio_mestre, -1) <> :romaneio "
    "           AND r.sequencial_romaneio <> COALESCE((SELECT m.sequencial_romaneio_mestre FROM velmo_ven.romaneio m "
    "                                                   WHERE m.sequencial_romaneio = :romaneio), -1)) OUTRO_ROMANEIO "
    "FROM velmo_pec.pesagem p "
    "LEFT JOIN velmo_pec.categoria_pesagem c ON c.id_categoria_pesagem = p.id_categoria_pesagem "
    "LEFT JOIN velmo_ven.parametros pr ON pr.codigo_empresa = p.codigo_empresa "
    "WHERE p.id_pesagem = :pesagem";
const char EntidadeAtiva_SQL[] = "SELECT ativa FROM velmo_ven.entidade WHERE id_entidade = :entidade";
const char CategoriaPedidoAtiva_SQL[] =
    "SELECT ativa FROM velmo_ven.categoria_pedido WHERE sequencial_categoria_pedido = :categoria";
// A null flag counts as permitted. A user with no employee row gets no row at all, which the
// caller has to tell apart from a 0.
const char VerificaPermissaoCTe_SQL[] =
    "SELECT COALESCE(cte_permitir_faturar, 1) FROM velmo_rh.funcionario "
    "WHERE username = trim(upper(session_user))";
// The service only has to appear somewhere within the API's name, while the resource name must
// match in full; both ignore case. A row means enabled, no row means not.
const char RecursoApiHabilitado_SQL[] =
    "SELECT 1 FROM velmo_mat.integracao_api a "
    "JOIN velmo_mat.integracao_recurso r ON r.id_integracao_api = a.id_integracao_api "
    "WHERE strpos(upper(a.nome), upper(:servico)) > 0 AND upper(r.nome) = upper(:recurso) "
    "AND COALESCE(a.url, '') <> '' LIMIT 1";
// The state code is trimmed for the join as well as for the output, so padding does not prevent a
// match. A customer whose state is not in the table still gets a row, with a null region.
const char RetornaRegiaoCliente_SQL[] =
    "SELECT trim(c.uf) UF, e.codigo_regiao_uf FROM velmo_fin.cliente c "
    "LEFT JOIN velmo_mat.estado e ON e.uf = trim(c.uf) WHERE c.codigo_cliente = :cliente";
const char LiberacaoVencimentoPagar_SQL[] =
    "SELECT velmo_fin.pkg_titulo_pagar__liberacaovencimentopagar(:codigo_empresa, "
    ":codigo_fornecedor, :numero_titulo, :usuario_liberado, :data_vencimento) liberacao "
    "FROM velmo.dual";
const char FormataNumeroTituloReceber_SQL[] =
    "SELECT velmo_fin.pkg_titulo_receber__formatanumerotituloreceber(:p_codigo_empresa, "
    ":p_numero_titulo, :p_parcela, :p_separador, :p_formato) retorno FROM velmo.config_velmo";

// U_VELMO_Selecao
const char LimpaClausulaIn_SQL[] = "DELETE FROM VELMO.CLAUSULA_IN WHERE CHAVE = :Chave";
// Sends many numbers in one parameter as comma-separated text: "3,5,8" becomes three rows under
// the same CHAVE. One piece that is not a number makes the whole insert fail, so no partial list
// is left. A null list inserts nothing.
const char InsereClausulaInNumeros_SQL[] =
    "INSERT INTO VELMO.CLAUSULA_IN (CHAVE, NUMERO) "
    "SELECT CAST(:CHAVE AS numeric), CAST(N AS numeric) FROM unnest(string_to_array(CAST(:NUMEROS AS text), ',')) N";
// Texts may contain commas themselves, so they travel as a PostgreSQL array literal instead of a
// plain list: {"A,B",C} gives two rows, A,B and C. The caller must quote and escape the elements
// accordingly.
const char InsereClausulaInTextos_SQL[] =
    "INSERT INTO VELMO.CLAUSULA_IN (CHAVE, CARACTER) "
    "SELECT CAST(:CHAVE AS numeric), T FROM unnest(CAST(:TEXTOS AS text[])) T";
// User and time come from the database and not from parameters, so entries do not depend on the
// clock of the workstation.
const char GravaLog_SQL[] =
    "INSERT INTO VELMO.LOG_VELMO (USUARIO, DATA, FORM, ACTION, OBSERVACAO) "
    "VALUES (upper(session_user), velmo.sysdate(), :form, :action, :log)";
// Updates the row for this user and form, or inserts it if there was none, in one statement.
// RETURNING 1 gives the outer query a row for each one updated, and NOT EXISTS lets the insert run
// only when there are none. The sequence therefore advances only for a real insert.
const char GravaPreferenciaUsuario_SQL[] =
    "WITH alterado AS (UPDATE VELMO.PREFERENCIA_USUARIO SET PREFERENCIA = :PREFERENCIA "
    "WHERE USERNAME = upper(session_user) AND FORM = :FORM RETURNING 1) "
    "INSERT INTO VELMO.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA) "
    "SELECT nextval('velmo.sq_preferencia_usuario'), upper(session_user), :FORM, :PREFERENCIA "
    "WHERE NOT EXISTS (SELECT 1 FROM alterado)";
// Finds the row by the same user and form that GravaPreferenciaUsuario_SQL writes; nothing saved
// yet means no row.
const char CarregaPreferenciaUsuario_SQL[] =
    "SELECT P.PREFERENCIA FROM VELMO.PREFERENCIA_USUARIO P "
    "WHERE P.USERNAME = upper(session_user) AND P.FORM = :FORM";

// U_Cadastros
// An entity missing from the entity table counts as inactive; a row without entity is active.
#define VELMO_ENTIDADE_ATIVA(coluna)                                                                       \
    "CASE WHEN " coluna " IS NULL THEN 1 ELSE COALESCE((SELECT EN.ATIVA FROM VELMO_VEN.ENTIDADE EN "     \
    "WHERE EN.ID_ENTIDADE = " coluna "), 0) END"

// The macro splits the string literal and the compiler joins the pieces again, so the spaces
// around it are needed to keep the SQL words apart.
const char TransportadoraDescricao_SQL[] =
    "SELECT T.RAZAO_SOCIAL DESCRICAO, " VELMO_ENTIDADE_ATIVA("T.ID_ENTIDADE") " ATIVO, T.GERAR_CONHECIMENTO_TRANSPORTE "
    "  FROM VELMO_VEN.TRANSPORTADORA T WHERE T.SEQUENCIAL_TRANSPORTADORA = :CODIGO";
// The word search upper-cases what the clerk typed, so the name is compared in upper case too.
const char TransportadoraPesquisa_SQL[] =
    "SELECT T.RAZAO_SOCIAL \"Razão Social\", T.SEQUENCIAL_TRANSPORTADORA \"Código\" "
    "  FROM VELMO_VEN.TRANSPORTADORA T, VELMO_VEN.V_ENTIDADE E "
    " WHERE t.id_entidade = e.id_entidade and UPPER(t.razao_social) like :wordsearch "
    " ORDER BY T.RAZAO_SOCIAL";

// An inactive vehicle is still found, with ATIVO 0, so the caller can tell it from an unknown
// code, which gives no row. A null ativo_inativo also ends up as 0 through the ELSE.
const char VeiculoDescricao_SQL[] =
    "SELECT /*PRG#4407*/ substr(velmo_fro.descricao_equipamento(:CODIGO),1,30) DESCRICAO, "
    "       CASE WHEN e.ativo_inativo = 'A' THEN 1 ELSE 0 END ATIVO, e.capacidade_carga "
    "  FROM velmo_fro.equipamento e WHERE e.codigo_equipamento = :CODIGO";
// Lists only active vehicles, with the same 30-character description as the lookup above. The left
// joins keep vehicles that have no parameters or no driver. Any condition other than 'P', null
// included, shows as Terceiro.
const char VeiculoPesquisa_SQL[] =
    "SELECT SUBSTR(VELMO_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) \"Descrição\", "
    "       E.CODIGO_EQUIPAMENTO \"Código\", REPLACE(E.NUMERO_PLACA, '-', ' ') \"Placa\", "
    "       M.NOME \"Motorista\", CASE WHEN E.CONDICAO_EQUIPAMENTO = 'P' THEN 'Próprio' ELSE 'Terceiro' END \"Transporte\" "
    "  FROM VELMO_FRO.EQUIPAMENTO E "
    "  LEFT JOIN VELMO_VEN.PARAMETRO_EQUIPAMENTO PE ON PE.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO "
    "  LEFT JOIN VELMO_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = PE.CODIGO_MOTORISTA "
    " WHERE E.ATIVO_INATIVO = 'A'";

// Driver and deliverers are employees.
const char FuncionarioDescricao_SQL[] =
    "SELECT F.NOME DESCRICAO, " VELMO_ENTIDADE_ATIVA("F.ID_ENTIDADE") " ATIVO "
    "  FROM VELMO_RH.FUNCIONARIO F WHERE F.CODIGO_FUNCIONARIO = :CODIGO";
// The inner join leaves out employees without an entity. As in the carrier search, the name is
// upper-cased to match :wordsearch.
const char FuncionarioPesquisa_SQL[] =
    "SELECT F.NOME \"Nome\", F.CODIGO_FUNCIONARIO \"Código\" FROM VELMO_RH.FUNCIONARIO F, VELMO_VEN.V_ENTIDADE E "
    " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND UPPER(F.NOME) LIKE :wordsearch ORDER BY F.NOME";

// ATIVO is a constant 1 here and in the bank, entity and product lookups, which keeps the result
// in the common shape: a code that exists counts as active.
const char SetorDescricao_SQL[] =
    "SELECT S.DESCRICAO, 1 ATIVO, S.ID_SETOR_ENTREGA FROM VELMO_VEN.SETOR_ENTREGA S WHERE S.CODIGO_SETOR_ENTREGA = :CODIGO";
const char SetorPesquisa_SQL[] =
    "SELECT S.DESCRICAO \"Descrição\", S.CODIGO_SETOR_ENTREGA \"Código\" FROM VELMO_VEN.SETOR_ENTREGA S";

const char BancoDescricao_SQL[] = "SELECT B.NOME DESCRICAO, 1 ATIVO FROM VELMO_FIN.BANCO B WHERE B.CODIGO_BANCO = :CODIGO";
const char BancoPesquisa_SQL[] = "SELECT B.CODIGO_BANCO \"Código\", B.NOME \"Nome\" FROM VELMO_FIN.BANCO B";
const char EntidadeDescricao_SQL[] =
    "SELECT E.FANTASIA DESCRICAO, 1 ATIVO FROM VELMO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = :CODIGO";
const char EntidadePesquisa_SQL[] =
    "SELECT E.ID_ENTIDADE \"Código\", E.NOME \"Nome\", E.FANTASIA \"Nome Fantasia\" FROM VELMO_VEN.ENTIDADE E ORDER BY E.ID_ENTIDADE";

const char ClienteDescricao_SQL[] =
    "SELECT C.RAZAO_SOCIAL DESCRICAO, " VELMO_ENTIDADE_ATIVA("C.ID_ENTIDADE") " ATIVO, C.NOME_FANTAZIA "
    "  FROM VELMO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CODIGO";
const char ClientePesquisa_SQL[] =
    "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.NOME_FANTAZIA \"Nome Fantasia\", "
    "       C.CGC \"CNPJ/CPF\" FROM VELMO_FIN.CLIENTE C";

// Customers not blocked: the latest block-history row (latest DATA, then highest id) is not of
// type "B"; AGENTES chooses the agents whose customers count.
#define VELMO_CLIENTES_ELEGIVEIS(AGENTES)                                                                     \
    "  FROM VELMO_FIN.CLIENTE CL\n"                                                                           \
    "  JOIN VELMO_VEN.ENTIDADE E ON E.ID_ENTIDADE = CL.ID_ENTIDADE\n"                                         \
    "  JOIN VELMO_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = CL.CODIGO_CLIENTE\n"                    \
    " WHERE CR.CODIGO_REPRESENTANTE " AGENTES "\n"                                                            \
    "   AND COALESCE((SELECT H.TIPO FROM VELMO_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"                            \
    "                  WHERE H.CODIGO_CLIENTE = CL.CODIGO_CLIENTE\n"                                          \
    "                  ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1), ' ') <> 'B'\n"
// Completes the condition on CR.CODIGO_REPRESENTANTE with a single agent, given as a parameter.
#define VELMO_AGENTE_DO_PEDIDO "= :CODIGO_REPRESENTANTE"
// The alternative condition: any agent who serves the customer in :CODIGO_CLIENTE_PEDIDO. Texts
// that use it need that parameter in place of :CODIGO_REPRESENTANTE.
#define VELMO_AGENTES_DO_CLIENTE                                                                               \
    "IN (SELECT A.CODIGO_REPRESENTANTE FROM VELMO_FIN.CLIENTE_REPRESENTANTE A WHERE A.CODIGO_CLIENTE = :CODIGO_CLIENTE_PEDIDO)"
// Gives a row only if the customer passes the shared conditions. A customer with no block history
// passes, because the missing type becomes a blank, which differs from 'B'. LIMIT 1 is needed
// since the join has a row for each matching agent. NOME is pasted in as a column name, so it must
// be a string literal and cannot be a parameter.
#define VELMO_CLIENTE_ELEGIVEL(NOME, AGENTES)                                                                  \
    "SELECT (SELECT X." NOME " FROM VELMO_FIN.CLIENTE X WHERE X.CODIGO_CLIENTE = :CODIGO) DESCRICAO, 1 ATIVO,\n" \
    "       CL.CODIGO_CLIENTE\n" VELMO_CLIENTES_ELEGIVEIS(AGENTES) "   AND E.CODIGO_ENTIDADE = :CODIGO LIMIT 1"
// DISTINCT folds the repeated rows of a customer served by several of the chosen agents into one.
// ORDER BY 2 sorts by Fantasia, so putting a column before it would change the order.
#define VELMO_PESQUISA_CLIENTES(AGENTES)                                                                        \
    "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", CL.RAZAO_SOCIAL \"Razão Social\",\n" \
    "       CL.CGC \"CNPJ\"\n" VELMO_CLIENTES_ELEGIVEIS(AGENTES) " ORDER BY 2"
// This pair serves one given agent and shows the trade name; the search uses the same conditions,
// so the codes it lists are ones the lookup accepts.
const char ClienteAgenteDescricao_SQL[] = VELMO_CLIENTE_ELEGIVEL("NOME_FANTAZIA", VELMO_AGENTE_DO_PEDIDO);
const char ClienteAgentePesquisa_SQL[] = VELMO_PESQUISA_CLIENTES(VELMO_AGENTE_DO_PEDIDO);
// This pair accepts customers of any agent of the order's customer and shows the legal name
// instead.
const char ClienteAgentesClienteDescricao_SQL[] = VELMO_CLIENTE_ELEGIVEL("RAZAO_SOCIAL", VELMO_AGENTES_DO_CLIENTE);
const char ClienteAgentesClientePesquisa_SQL[] = VELMO_PESQUISA_CLIENTES(VELMO_AGENTES_DO_CLIENTE);

// Searches by the product code and also returns SEQUENCIAL_PRODUTO, the key by which
// RetornaUnidadeTributavel_SQL finds a product.
const char ProdutoDescricao_SQL[] =
    "SELECT P.DESCRICAO, 1 ATIVO, P.SEQUENCIAL_PRODUTO FROM VELMO_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO";
const char ProdutoPesquisa_SQL[] =
    "SELECT P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\", P.UNIDADE_MEDIDA \"Unidade\" FROM VELMO_VEN.PRODUTO P";

#undef VELMO_ENTIDADE_ATIVA

// Every text but the three calls of other subsystems' routines (ProdutoTributacaoMonofasica_SQL,
// LiberacaoVencimentoPagar_SQL, FormataNumeroTituloReceber_SQL), which the migrated schema does
// not hold.
VELMO_SQL_CATALOG(VELMO, LeDireitos_SQL);
// Each constant is named on its own line, so a text added above is not in the catalogue until it
// gets a line here, and a renamed one must be changed here too.
VELMO_SQL_CATALOG(VELMO, Criterios_SQL);
VELMO_SQL_CATALOG(VELMO, LocksConsultivos_SQL);
VELMO_SQL_CATALOG(VELMO, Q_Banco_SQL);
VELMO_SQL_CATALOG(VELMO, UPD_Banco_Insert_SQL);
VELMO_SQL_CATALOG(VELMO, UPD_Banco_Modify_SQL);
VELMO_SQL_CATALOG(VELMO, UPD_Banco_Delete_SQL);
VELMO_SQL_CATALOG(VELMO, SessaoBDE_SQL);
VELMO_SQL_CATALOG(VELMO, LimpaSessaoBDE_SQL);
VELMO_SQL_CATALOG(VELMO, GravaInconsistencia_SQL);
VELMO_SQL_CATALOG(VELMO, ZeraInconsistencia_SQL);
VELMO_SQL_CATALOG(VELMO, MensagemErro_SQL);
VELMO_SQL_CATALOG(VELMO, MensagemPkg_SQL);
VELMO_SQL_CATALOG(VELMO, Login_Query1_SQL);
VELMO_SQL_CATALOG(VELMO, PermiteClienteDevRomaneio_SQL);
VELMO_SQL_CATALOG(VELMO, Q_Inconsistencia_SQL);
VELMO_SQL_CATALOG(VELMO, SetNlsParameters_SQL);
VELMO_SQL_CATALOG(VELMO, SetEmpresa_SQL);
VELMO_SQL_CATALOG(VELMO, RetornaDataServidor_SQL);
VELMO_SQL_CATALOG(VELMO, RetornaUsuario_SQL);
VELMO_SQL_CATALOG(VELMO, RetornaCodigoUsuario_SQL);
VELMO_SQL_CATALOG(VELMO, RetornaEmpresa_SQL);
VELMO_SQL_CATALOG(VELMO, RetornaNomeEmpresa_SQL);
VELMO_SQL_CATALOG(VELMO, RetornaNomeBanco_SQL);
VELMO_SQL_CATALOG(VELMO, RetornaLogotipo_SQL);
VELMO_SQL_CATALOG(VELMO, RetornaRamoAtividade_SQL);
VELMO_SQL_CATALOG(VELMO, RetornaSequencia_SQL);
VELMO_SQL_CATALOG(VELMO, VerificaHomologacaoBoleto_SQL);
VELMO_SQL_CATALOG(VELMO, PermiteImprimirBoleto_SQL);
VELMO_SQL_CATALOG(VELMO, PermiteImprimirBoletosNota_SQL);
VELMO_SQL_CATALOG(VELMO, ValidaCNPJ_SQL);
VELMO_SQL_CATALOG(VELMO, AjustaRateioDescontoAcrescimo_SQL);
VELMO_SQL_CATALOG(VELMO, CSTMonofasica_SQL);
VELMO_SQL_CATALOG(VELMO, RetornaUnidadeTributavel_SQL);
VELMO_SQL_CATALOG(VELMO, RetornaAdRemCombustivel_SQL);
VELMO_SQL_CATALOG(VELMO, IgnoraConsultaSefaz_SQL);
VELMO_SQL_CATALOG(VELMO, ValidaPesagem_SQL);
VELMO_SQL_CATALOG(VELMO, EntidadeAtiva_SQL);
VELMO_SQL_CATALOG(VELMO, CategoriaPedidoAtiva_SQL);
VELMO_SQL_CATALOG(VELMO, VerificaPermissaoCTe_SQL);
VELMO_SQL_CATALOG(VELMO, RecursoApiHabilitado_SQL);
VELMO_SQL_CATALOG(VELMO, RetornaRegiaoCliente_SQL);
VELMO_SQL_CATALOG(VELMO, LimpaClausulaIn_SQL);
VELMO_SQL_CATALOG(VELMO, InsereClausulaInNumeros_SQL);
VELMO_SQL_CATALOG(VELMO, InsereClausulaInTextos_SQL);
VELMO_SQL_CATALOG(VELMO, GravaLog_SQL);
VELMO_SQL_CATALOG(VELMO, GravaPreferenciaUsuario_SQL);
VELMO_SQL_CATALOG(VELMO, CarregaPreferenciaUsuario_SQL);
VELMO_SQL_CATALOG(VELMO, TransportadoraDescricao_SQL);
VELMO_SQL_CATALOG(VELMO, TransportadoraPesquisa_SQL);
VELMO_SQL_CATALOG(VELMO, VeiculoDescricao_SQL);
VELMO_SQL_CATALOG(VELMO, VeiculoPesquisa_SQL);
VELMO_SQL_CATALOG(VELMO, FuncionarioDescricao_SQL);
VELMO_SQL_CATALOG(VELMO, FuncionarioPesquisa_SQL);
VELMO_SQL_CATALOG(VELMO, SetorDescricao_SQL);
VELMO_SQL_CATALOG(VELMO, SetorPesquisa_SQL);
VELMO_SQL_CATALOG(VELMO, BancoDescricao_SQL);
VELMO_SQL_CATALOG(VELMO, BancoPesquisa_SQL);
VELMO_SQL_CATALOG(VELMO, EntidadeDescricao_SQL);
VELMO_SQL_CATALOG(VELMO, EntidadePesquisa_SQL);
VELMO_SQL_CATALOG(VELMO, ClienteDescricao_SQL);
VELMO_SQL_CATALOG(VELMO, ClientePesquisa_SQL);
VELMO_SQL_CATALOG(VELMO, ProdutoDescricao_SQL);
VELMO_SQL_CATALOG(VELMO, ProdutoPesquisa_SQL);
// The customer texts built by macros are listed as finished constants; the macros themselves are
// only fragments and have no entry.
VELMO_SQL_CATALOG(VELMO, ClienteAgenteDescricao_SQL);
VELMO_SQL_CATALOG(VELMO, ClienteAgentePesquisa_SQL);
VELMO_SQL_CATALOG(VELMO, ClienteAgentesClienteDescricao_SQL);
VELMO_SQL_CATALOG(VELMO, ClienteAgentesClientePesquisa_SQL);

}  // namespace velmo
