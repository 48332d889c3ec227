-- The suppliers of these notes are registered with their state, as the key's check needs it.
UPDATE velmo_ven.entidade e SET uf = 'PR'
 WHERE NULLIF(e.uf, '') IS NULL
   AND e.id_entidade IN (SELECT f.id_entidade FROM velmo_mat.nota_entrada n JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor);

-- Every purchase note of an electronic model carries its supplier's access key, as a clerk types
-- it from the document: state, emission month, issuer, model, series, number, the note's key.
UPDATE velmo_mat.nota_entrada n
   SET chave_acesso = k.chave43 || velmo_mat.digito_chave_nfe(k.chave43)
  FROM (SELECT x.sequencial_nota_entrada,
               lpad(COALESCE(es.codigo_orgao_sefaz, '41'), 2, '0') || to_char(x.data_emissao, 'YYMM') ||
               lpad(regexp_replace(COALESCE(f.cgc, c.cgc, ''), '[^0-9]', '', 'g'), 14, '0') || lpad(m.codigo, 2, '0') ||
               lpad(x.serie, 3, '0') || lpad(CAST(CAST(x.nota_entrada AS bigint) AS varchar), 9, '0') || '1' ||
               lpad(CAST(CAST(x.sequencial_nota_entrada AS bigint) % 100000000 AS varchar), 8, '0') AS chave43
          FROM velmo_mat.nota_entrada x
          JOIN velmo_fis.modelo_documento_efd m
            ON m.id_modelo_documento_efd = x.id_modelo_documento_efd
            OR (x.id_modelo_documento_efd IS NULL AND m.codigo = x.codigo_modelo_documento)
          LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = x.codigo_fornecedor
          LEFT JOIN velmo_ven.entidade fe ON fe.id_entidade = f.id_entidade
          LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = x.codigo_cliente
          LEFT JOIN velmo_mat.estado es ON es.uf = COALESCE(fe.uf, c.uf)
         WHERE m.eletronico = 1 AND x.chave_acesso IS NULL AND x.data_emissao IS NOT NULL AND x.nota_entrada IS NOT NULL
           AND x.serie ~ '^[0-9]{1,3}$') k
 WHERE n.sequencial_nota_entrada = k.sequencial_nota_entrada;

-- A transport document names the municipalities the goods went from and to.
UPDATE velmo_mat.nota_entrada SET origem_frete = COALESCE(origem_frete, 1), destino_frete = COALESCE(destino_frete, 2)
 WHERE codigo_modelo_documento IN ('57', '63', '67') AND (origem_frete IS NULL OR destino_frete IS NULL);
