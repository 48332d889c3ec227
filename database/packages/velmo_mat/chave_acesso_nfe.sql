-- The 44-digit access key of an NF-e: state, YYMM of emission, issuer CNPJ, model 55, series,
-- number, emission type 1, the note's key in eight digits and the modulo-11 check digit.
CREATE OR REPLACE FUNCTION velmo_mat.digito_chave_nfe(p_chave43 varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  soma int := 0;
  peso int := 2;
  resto int;
BEGIN
  FOR i IN REVERSE length(p_chave43)..1 LOOP
    soma := soma + CAST(substr(p_chave43, i, 1) AS int) * peso;
    peso := CASE WHEN peso = 9 THEN 2 ELSE peso + 1 END;
  END LOOP;
  resto := soma % 11;
  RETURN CAST(CASE WHEN resto < 2 THEN 0 ELSE 11 - resto END AS varchar);
END $$;

-- Kind "S": an outgoing note by its sequential key; kinds "E" and "EG": an incoming note the
-- company issues itself (a customer's return, a purchase). Null when the note does not exist.
CREATE OR REPLACE FUNCTION velmo_mat.chave_acesso_nfe(p_sequencial numeric, p_tipo varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(k || velmo_mat.digito_chave_nfe(k) AS varchar)
    FROM (SELECT lpad(COALESCE(CAST(velmo.codigo_uf_ibge(e.uf) AS text), ''), 2, '0')
                 || to_char(n.data_emissao, 'YYMM')
                 || lpad(velmo.so_numero(COALESCE(e.cgc, '')), 14, '0')
                 || '55'
                 || lpad(COALESCE(NULLIF(velmo.so_numero(n.serie), ''), '1'), 3, '0')
                 || lpad(CAST(n.numero AS text), 9, '0')
                 || '1'
                 || lpad(right(CAST(n.sequencial AS text), 8), 8, '0') AS k
            FROM (SELECT s.codigo_empresa, s.data_emissao, s.serie, s.nota_saida AS numero,
                         s.sequencial_nota_saida AS sequencial
                    FROM velmo_mat.nota_saida s
                   WHERE p_tipo = 'S' AND s.sequencial_nota_saida = p_sequencial
                  UNION ALL
                  SELECT en.codigo_empresa, en.data_emissao, en.serie, en.nota_entrada, en.sequencial_nota_entrada
                    FROM velmo_mat.nota_entrada en
                   WHERE p_tipo IN ('E', 'EG') AND en.sequencial_nota_entrada = p_sequencial) n
            JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa) c
$$;
